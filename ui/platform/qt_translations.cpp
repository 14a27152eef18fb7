#include "ui/platform/qt_translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

bool InstallRussianQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

namespace {

// A key or button press, which may open a context menu or the like; not the
// pointer merely entering or moving over a window.
bool AsksForQtTexts(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

// Watches the application's events until the catalogue is installed, then
// goes. Owned by the application.
class TDeferredTranslations : public QObject {
 public:
  TDeferredTranslations(QCoreApplication& application, QWidget* window)
      : QObject(&application), application_(application), window_(window) {
    application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (AsksForQtTexts(event)) {
      Install();
    } else if (event->type() == QEvent::Paint && watched == window_ && !scheduled_) {
      scheduled_ = true;
      QTimer::singleShot(kTranslationsDelayMs, this, [this] { Install(); });
    }
    return false;
  }

 private:
  void Install() {
    if (installed_) return;
    installed_ = true;
    application_.removeEventFilter(this);
    InstallRussianQtTranslations(application_);
    deleteLater();
  }

  QCoreApplication& application_;
  QPointer<QWidget> window_;
  bool scheduled_ = false;
  bool installed_ = false;
};

}  // namespace

void InstallRussianQtTranslationsAfterFirstPaint(QCoreApplication& application, QWidget* window) {
  new TDeferredTranslations(application, window);
}
