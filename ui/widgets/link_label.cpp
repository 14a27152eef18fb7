// SPDX-License-Identifier: MIT
#include "ui/widgets/link_label.h"

#include <QMouseEvent>

#include "ui/platform/url_opener.h"
#include "ui/widgets/window_style.h"

// Shows a caption as a link and passes its address to a replaceable opener when a left click ends
// on it. A failed opening, or an empty opener, leads to SwitchOff.
TLinkLabel::TLinkLabel(QWidget* parent)
    : TLabel(parent), opener_([](const QUrl& url, QObject* receiver, std::function<void()> failed) {
        OpenWithDesktop(url, receiver, std::move(failed));
      }) {
  QFont underlined = WindowFont();
  underlined.setUnderline(true);
  setFont(underlined);
  SetTextColour(this, QColor::fromRgb(kClBlue));
  setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SetTextColour(this, QColor::fromRgb(kClPurple));
  event->accept();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Dragging off the label before letting go cancels the opening, though the colour has already
  // changed.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (!opener_) {
    SwitchOff();
    return;
  }
  // The callback uses this label, so the label is also passed as the receiver that must outlive
  // it.
  opener_(jump_, this, [this] { SwitchOff(); });
}

void TLinkLabel::SwitchOff() {
  setEnabled(false);
  unsetCursor();
}
