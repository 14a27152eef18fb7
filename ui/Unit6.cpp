// SPDX-License-Identifier: MIT
#include "ui/Unit6.h"

#include <QStringList>

#include "desktop/home_page.h"
#include "ui/widgets/make_control.h"

TForm6* Form6 = nullptr;

namespace {

// Builds 24 lines: 2 for the version, 5 empty, the feedback line, then 16 empty ones. The address
// is joined in from HomePageAddress(), so it changes together with the About window's link.
QStringList HistoryLines() {
  QStringList lines;
  lines << QStringLiteral("1.0\u0430 - август 2005") << QStringLiteral("          Тестирование альфа версии.");
  for (int i = 0; i < 5; ++i) lines << QString();
  lines << QStringLiteral("Свои пожелания можите оставлять на адресе: ") + HomePageAddress();
  for (int i = 0; i < 16; ++i) lines << QString();
  return lines;
}

}  // namespace

TForm6::TForm6(QWidget* parent, TControlsAt controlsAt)
    : TPlacedDialog(TPosition::poDesktopCenter, QSize(578, 315), parent) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("История версий"));
  setAccessibleName(windowTitle());
  setAccessibleDescription(QStringLiteral("Версии программы и адрес для пожеланий"));
  MakeControlsAt(controlsAt);
}

void TForm6::CreateControls() {
  auto* memo = MakeControl<TMemo>(this, "Memo1", {16, 16, 537, 233});
  Memo1 = memo;
  memo->SetLines(HistoryLines());
  // The constructor sets the title before it calls MakeControlsAt(), so the title is ready here.
  memo->setAccessibleName(windowTitle());

  BitBtn1 = MakeOkButton({472, 280, 75, 25});
}
