#ifndef TESTS_RECORDERS_H
#define TESTS_RECORDERS_H

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <ostream>
#include <vector>

#include "ui/platform/application_end.h"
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

class ScopedMessageRecorder {
 public:
  ScopedMessageRecorder()
      : saved_(SetMessageShower([this](const QString& caption, const QString& text) {
          shown_.push_back({caption, text});
        })) {}
  ~ScopedMessageRecorder() { SetMessageShower(saved_); }
  ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
  ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

  const std::vector<ShownMessage>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  TMessageShower saved_;
  std::vector<ShownMessage> shown_;
};

// Records that the application was asked to end, instead of ending it.
class ScopedEndRecorder {
 public:
  ScopedEndRecorder() : saved_(SetApplicationEnder([this] { requested_ = true; })) {}
  ~ScopedEndRecorder() { SetApplicationEnder(saved_); }
  ScopedEndRecorder(const ScopedEndRecorder&) = delete;
  ScopedEndRecorder& operator=(const ScopedEndRecorder&) = delete;

  bool Requested() const { return requested_; }

 private:
  std::function<void()> saved_;
  bool requested_ = false;
};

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
