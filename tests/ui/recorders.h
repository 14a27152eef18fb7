// SPDX-License-Identifier: MIT
#ifndef TESTS_RECORDERS_H
#define TESTS_RECORDERS_H

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "ui/Unit1.h"
#include "ui/platform/message_dialog.h"

// Error boxes the code under test showed, recorded instead of shown: each
// returns at once, as though its OK had been pressed.
struct ShownMessage {
  QString caption;
  QString text;
  friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ShownMessage& m) {
    return out << '[' << m.caption.toStdString() << "] " << m.text.toStdString();
  }
};

// The recorder must outlive the windows it is given to.
class MessageRecorder {
 public:
  TMessageShower Shower() {
    return [this](const QString& caption, const QString& text) { shown_.push_back({caption, text}); };
  }

  const std::vector<ShownMessage>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::vector<ShownMessage> shown_;
};

// Records that the application was asked to end, instead of ending it.
class EndRecorder {
 public:
  std::function<void()> Ender() {
    return [this] { requested_ = true; };
  }

  bool Requested() const { return requested_; }
  void Clear() { requested_ = false; }

 private:
  bool requested_ = false;
};

// The main window's hooks recording into `messages` and `end`.
inline TMainWindowHooks RecordingHooks(MessageRecorder& messages, EndRecorder& end) {
  return {messages.Shower(), end.Ender()};
}

// Notes every modal dialog that is shown while it lives and closes it from
// its loop, so that a test that expects none cannot hang when one comes.
class ScopedModalTrap : public QObject {
 public:
  ScopedModalTrap() { qApp->installEventFilter(this); }
  ~ScopedModalTrap() override { qApp->removeEventFilter(this); }

  const std::vector<QString>& Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal()) {
      shown_.push_back(dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                      : dialog->objectName());
      QTimer::singleShot(0, dialog, [dialog] { dialog->done(0); });
    }
    return false;
  }

 private:
  std::vector<QString> shown_;
};

#endif  // TESTS_RECORDERS_H
