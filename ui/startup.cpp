#include "ui/startup.h"

#include <QApplication>
#include <QIcon>
#include <memory>

#include "calc/money.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/qt_translations.h"

int RunZolvex(int argc, char* argv[], const std::function<void()>& windowsCreated) {
  calc::ReadDecimalSeparator();
  QApplication application(argc, argv);
  InstallRussianQtTranslations(application);  // Qt's own texts in Russian, as the windows' own
  // The application title, the caption of the default error report. Not set
  // as the display name: Qt would append that to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Zolvex"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zolvex.png")));

  {
    // Created in this order and destroyed in the reverse one, after the loop.
    const auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    const auto form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    const auto form3 = std::make_unique<TForm3>();
    Form3 = form3.get();
    const auto aboutBox = std::make_unique<TAboutBox>();
    AboutBox = aboutBox.get();
    const auto form6 = std::make_unique<TForm6>();
    Form6 = form6.get();

    if (windowsCreated) windowsCreated();
    Form1->show();
    QApplication::exec();
  }
  // No pointer outlives its window.
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  AboutBox = nullptr;
  Form6 = nullptr;
  return 0;
}
