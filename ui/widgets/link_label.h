// SPDX-License-Identifier: MIT
#ifndef UI_WIDGETS_LINK_LABEL_H
#define UI_WIDGETS_LINK_LABEL_H

#include <QUrl>
#include <functional>

#include "ui/widgets/label.h"

// A label that opens a web address. Its caption is drawn underlined in the
// inactive colour (blue) under a pointing-hand cursor; the first left press
// turns it to the active colour (purple) for good. Releasing the left button
// over it hands the address to the opener, which answers later, without
// holding up the window; when the opener reports failure, the link is
// switched off for good: disabled, greyed and deaf to the mouse. No message.
class TLinkLabel : public TLabel {
  Q_OBJECT

 public:
  // Opens `url` without waiting; runs `failed` later (in the event loop) if it
  // could not, but never once `receiver` is gone.
  using Opener = std::function<void(const QUrl& url, QObject* receiver, std::function<void()> failed)>;

  // The default opener is the desktop's, OpenWithDesktop.
  explicit TLinkLabel(QWidget* parent = nullptr);

  QUrl Jump() const { return jump_; }
  void SetJump(const QUrl& jump) { jump_ = jump; }

  void SetOpener(Opener opener) { opener_ = std::move(opener); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SwitchOff();

  QUrl jump_;
  Opener opener_;
};

#endif  // UI_WIDGETS_LINK_LABEL_H
