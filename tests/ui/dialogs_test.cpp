// SPDX-License-Identifier: MIT
// The dialog windows: layout, texts, fonts, closing keys, focus, placement.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "desktop/home_page.h"
#include "tests/modal_runner.h"
#include "tests/ui/dialog_probe.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/platform/window_placement.h"

namespace {

// One control: where it sits in its parent and what it shows. A label that
// sizes itself to its text gives only its top-left corner (`autoSize`).
struct ControlCase {
  const char* name;
  // The window's own member for this control; it must be the very widget that findChild gives for
  // `name`.
  QWidget* member;
  const char* parent;
  QRect want;
  bool autoSize;
  QString text;
};

void ExpectControls(const QDialog& window, const std::vector<ControlCase>& cases) {
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* control = window.findChild<QWidget*>(QLatin1String(c.name));
    // A missing control ends the helper here, since the checks below would use a null pointer; the
    // later rows are then not checked.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control, c.member);
    EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.parent));
    if (c.autoSize) {
      EXPECT_EQ(control->pos(), c.want.topLeft());
      // The size of such a label depends on its font and text, so it is compared with the label's
      // own size hint instead of fixed numbers.
      EXPECT_EQ(control->size(), control->sizeHint());
    } else {
      EXPECT_EQ(control->geometry(), c.want);
    }
    // A null text, written QString() in the tables, means the text is not checked. An empty string
    // that is not null would still be compared.
    if (!c.text.isNull()) {
      EXPECT_EQ(TextOf(control), c.text);
    }
  }
}

constexpr bool kAuto = true;
constexpr bool kFixed = false;
// Place of a label that sizes itself: the zero width and height are not compared, because the row
// is marked kAuto.
QRect At(int left, int top) { return QRect(left, top, 0, 0); }

// No amounts have been filled in, so Label2 and Label3 still show their own names.
TEST(ResultWindow, ControlsSitAndReadAsDesigned) {
  TForm2 form;
  ExpectControls(form, {
                           {"Label1", form.Label1, "Form2", At(80, 56), kAuto, QStringLiteral("В месяц вы заплатите:")},
                           {"Label2", form.Label2, "Form2", At(96, 96), kAuto, QStringLiteral("Label2")},
                           {"Label3", form.Label3, "Form2", At(96, 128), kAuto, QStringLiteral("Label3")},
                           {"BitBtn1", form.BitBtn1, "Form2", QRect(288, 160, 75, 25), kFixed, QStringLiteral("OK")},
                       });
}

TEST(NoticeWindow, ControlsSitAndReadAsDesigned) {
  TForm3 form;
  ExpectControls(form, {
                           {"Label1", form.Label1, "Form3", At(72, 56), kAuto,
                            QStringLiteral("Извините, но раздел еще в разработке")},
                           {"Image1", form.Image1, "Form3", QRect(16, 40, 41, 41), kFixed, QString()},
                           {"Image2", form.Image2, "Form3", QRect(424, 40, 41, 41), kFixed, QString()},
                           {"Bevel1", form.Bevel1, "Form3", QRect(8, 104, 457, 4), kFixed, QString()},
                           {"BitBtn1", form.BitBtn1, "Form3", QRect(392, 120, 75, 25), kFixed, QStringLiteral("OK")},
                       });
}

// Positions count from the parent: ProgramIcon at (8, 8) in Panel1, itself at (8, 8), lies at (16,
// 16) in the window. The OK button is centred in the 298 wide client area: (298 - 75) / 2 = 111,
// rounded down.
TEST(AboutWindow, ControlsSitAndReadAsDesigned) {
  TAboutBox box;
  ExpectControls(
      box, {
               {"Panel1", box.Panel1, "AboutBox", QRect(8, 8, 281, 137), kFixed, QString()},
               {"ProgramIcon", box.ProgramIcon, "Panel1", QRect(8, 8, 33, 33), kFixed, QString()},
               {"ProductName", box.ProductName, "Panel1", At(64, 16), kAuto, QStringLiteral("Product Name: Zolvex")},
               {"Version", box.Version, "Panel1", At(64, 40), kAuto, QStringLiteral("Version: 1.0") + QChar(0x0430)},
               {"Copyright", box.Copyright, "Panel1", At(8, 64), kAuto, QStringLiteral("Copyright:")},
               {"Label2", box.Label2, "Panel1", At(64, 64), kAuto, QStringLiteral("Orbekin")},
               {"LMDSimpleLabel1", box.LMDSimpleLabel1, "Panel1", At(104, 64), kAuto, HomePageAddress()},
               // Designed 52 wide; a word-wrapped label breaks between words only, so
               // it widens to its one word.
               {"Comments", box.Comments, "Panel1", QRect(8, 88, 57, 13), kFixed, QStringLiteral("Comments:")},
               {"Label1", box.Label1, "Panel1", QRect(64, 88, 193, 33), kFixed,
                QStringLiteral("Программа по расчету оптимального тарифа для сотового телефона")},
               {"OKButton", box.OKButton, "AboutBox", QRect(111, 164, 75, 25), kFixed, QStringLiteral("OK")},
           });
}

TEST(VersionHistoryWindow, ControlsSitAsDesigned) {
  TForm6 form;
  ExpectControls(form, {
                           {"Memo1", form.Memo1, "Form6", QRect(16, 16, 537, 233), kFixed, QString()},
                           {"BitBtn1", form.BitBtn1, "Form6", QRect(472, 280, 75, 25), kFixed, QStringLiteral("OK")},
                       });
}

TEST(VersionHistoryWindow, MemoHoldsTheTwentyFourLines) {
  TForm6 form;
  QStringList want;
  // U+0430 is the Cyrillic small letter that looks like a Latin a; the Latin one here would look
  // the same and fail the comparison.
  want << QStringLiteral("1.0") + QChar(0x0430) + QStringLiteral(" - август 2005")
       << QString(10, QLatin1Char(' ')) + QStringLiteral("Тестирование альфа версии.");
  want << QList<QString>(5, QString());
  want << QStringLiteral("Свои пожелания можите оставлять на адресе: ") + HomePageAddress();
  // The lines add up to 2 + 5 + 1 + 16 = 24. The blank ones at the end count too, because split()
  // keeps empty parts.
  want << QList<QString>(16, QString());
  EXPECT_EQ(form.Memo1->toPlainText().split(QLatin1Char('\n')), want);
}

TEST(VersionHistoryWindow, MemoIsReadOnlyWrappedSelectableWithoutScrollBars) {
  TForm6 form;
  EXPECT_TRUE(form.Memo1->isReadOnly());
  EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Read-only must not mean inert: the text can still be selected, and so copied, by keyboard and
  // mouse.
  EXPECT_TRUE(form.Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(form.Memo1->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_FALSE(form.Memo1->textInteractionFlags() & Qt::TextEditable);
}

TEST(VersionHistoryWindow, TypingDoesNotChangeTheText) {
  TForm6 form;
  const QString before = form.Memo1->toPlainText();
  // In an editable memo with the cursor at the start these keys would leave a mark: A and
  // Backspace cancel out, Delete takes the first character and Return adds a line.
  ExecAndRun(form, [&] {
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) QTest::keyClick(form.Memo1, key);
  });
  EXPECT_EQ(form.Memo1->toPlainText(), before);
}

TEST(AboutWindow, HomePageIsOneWebAddressUsedAsCaptionAndTarget) {
  TAboutBox box;
  EXPECT_TRUE(HomePageAddress().startsWith(QLatin1String("https://")));
  EXPECT_TRUE(HomePageAddress().endsWith(QLatin1Char('/')));
  // Caption and target are both compared with the same function's result, so the address shown and
  // the address opened cannot drift apart unnoticed.
  EXPECT_EQ(box.LMDSimpleLabel1->text(), HomePageAddress());
  EXPECT_EQ(box.LMDSimpleLabel1->Jump(), QUrl(HomePageAddress()));
}

// True for an icon whose pixels are all fully transparent, and for a null icon as well: its image
// is 0 x 0, so the loops do not run.
bool DrawsNothing(const QIcon& icon) {
  const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return false;
    }
  }
  return true;
}

// Window frame and client area.
struct WindowCase {
  const char* name;
  QString title;
  QSize client;
};

TEST(DialogWindows, HaveTheirTitleClientSizeAndAFixedDialogFrame) {
  // The rows are matched to AllDialogKinds() by index, so a new window needs its row at the same
  // place here. The object name check in the loop shows when the two orders differ.
  const WindowCase cases[] = {
      {"Form2", QStringLiteral("Результат"), QSize(382, 199)},
      {"Form3", QStringLiteral(" "), QSize(479, 159)},  // blank: an empty title would show the program name
      {"AboutBox", QStringLiteral("About"), QSize(298, 195)},
      {"Form6", QStringLiteral("История версий"), QSize(578, 315)},
  };
  const auto& kinds = AllDialogKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    auto window = kinds[i].make();
    EXPECT_EQ(window->objectName(), QLatin1String(cases[i].name));
    EXPECT_EQ(window->windowTitle(), cases[i].title);
    EXPECT_EQ(window->size(), cases[i].client);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), cases[i].client);
    EXPECT_EQ(window->maximumSize(), cases[i].client);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(DrawsNothing(window->windowIcon()));
  }
}

// Made as other code makes them, the windows have their controls at once,
// for findChild as for their members.
TEST(DialogWindows, MakeTheirControlsAsTheyAreConstructed) {
  for (const DialogKind& kind : AllDialogKinds()) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<TPlacedDialog> window = kind.make();
    // The window has not been shown: the default make() asks for controls at construction.
    EXPECT_TRUE(window->ControlsMade());
    EXPECT_FALSE(window->findChildren<QAbstractButton*>().isEmpty());  // its OK button
  }
}

// As start-up makes them, the window exists at once and its controls come at
// the first showing.
TEST(DialogWindows, MakeTheirControlsAtTheFirstShowingWhenDeferred) {
  for (const DialogKind& kind : AllDialogKinds()) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<TPlacedDialog> window = kind.makeAt(TControlsAt::kFirstUse);
    EXPECT_FALSE(window->ControlsMade());
    // Checked before show(), since showing is what creates the controls; not even a helper widget
    // may exist yet.
    EXPECT_TRUE(window->findChildren<QWidget*>().isEmpty());
    window->show();
    EXPECT_TRUE(window->ControlsMade());
    EXPECT_FALSE(window->findChildren<QWidget*>().isEmpty());
    window->hide();
  }
}

// Or at the first use of a control, even through a copy made before.
TEST(DialogWindows, MakeTheirControlsAtTheFirstUseOfOneWhenDeferred) {
  TForm6 form(nullptr, TControlsAt::kFirstUse);
  // Copied while there is no button to point to, so the copy has to find its control later and
  // cannot just hold a pointer taken now.
  const TDialogControl<TBitBtn> ok = form.BitBtn1;
  EXPECT_FALSE(form.ControlsMade());
  // This first use through the copy makes the controls of the whole window, not just this button,
  // as the checks below show.
  EXPECT_EQ(ok->objectName(), QStringLiteral("BitBtn1"));
  EXPECT_TRUE(form.ControlsMade());
  EXPECT_EQ(ok.get(), form.findChild<TBitBtn*>(QStringLiteral("BitBtn1")));
  EXPECT_EQ(form.Memo1.get(), form.findChild<TMemo*>(QStringLiteral("Memo1")));
}

// Fonts and text colours.
struct FontCase {
  const char* window;
  const char* control;
  // Size in pixels; Qt reports -1 for a font whose size was set in points, so such a font fails
  // the comparison.
  int pixelSize;
  bool bold;
  // Written as 0xAARRGGBB: 0xFF0000FF is opaque blue and 0xFFFF0000 opaque red.
  QRgb colour;
};

TEST(DialogWindows, TextsUseTheirFontsAndColours) {
  // Controls without a colour of their own follow the application's palette, so the expected value
  // is read from it and not written as a number.
  const QRgb text = QApplication::palette().color(QPalette::Active, QPalette::WindowText).rgba();
  const FontCase cases[] = {
      {"Form2", "Label1", 16, true, 0xFF0000FF}, {"Form2", "Label2", 16, true, 0xFFFF0000},
      {"Form2", "Label3", 16, true, 0xFFFF0000}, {"Form2", "BitBtn1", 11, false, text},
      {"Form3", "Label1", 16, true, 0xFF0000FF}, {"AboutBox", "ProductName", 11, false, text},
      {"AboutBox", "Label1", 11, false, text},   {"AboutBox", "LMDSimpleLabel1", 11, false, 0xFF0000FF},
      {"Form6", "Memo1", 11, false, text},
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(std::string(c.window) + "." + c.control);
    std::unique_ptr<TPlacedDialog> window;
    for (const DialogKind& kind : AllDialogKinds()) {
      if (kind.name == std::string(c.window)) window = kind.make();
    }
    // The pointer stays null when no kind has the row's name, so a misspelt window name fails
    // here.
    ASSERT_NE(window, nullptr);
    window->show();  // a dialog window makes its controls at its first showing
    auto* control = window->findChild<QWidget*>(QLatin1String(c.control));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->font().pixelSize(), c.pixelSize);
    EXPECT_EQ(control->font().bold(), c.bold);
    // A text box draws its text in the palette's Text role, which foregroundRole() does not
    // report; other controls are asked for their own role.
    const QPalette::ColorRole role =
        qobject_cast<QPlainTextEdit*>(control) != nullptr ? QPalette::Text : control->foregroundRole();
    EXPECT_EQ(control->palette().color(QPalette::Active, role).rgba(), c.colour);
    EXPECT_TRUE(control->font().families().contains(QStringLiteral("Liberation Sans")));
  }
}

TEST(AboutWindow, LinkIsUnderlined) {
  TAboutBox box;
  EXPECT_TRUE(box.LMDSimpleLabel1->font().underline());
}

// Closing keys: one row per window and way of closing.
struct CloseCase {
  const char* window;
  const char* how;
  // Runs while the window is shown modally, so keys and close requests meet the same event loop as
  // in use.
  std::function<void(QDialog&)> act;
  // Whether the action alone ends the showing; it is compared with the result of ExecAndRun.
  bool closes;
};

TEST(DialogWindows, CloseByOkKeysAndCloseBoxButNotByEsc) {
  // Gives back an action that holds its own copy of the key, so the action can be stored in the
  // table and run later.
  const auto key = [](Qt::Key k) { return [k](QDialog& d) { PressKey(d, k); }; };
  const auto closeBox = [](QDialog& d) { d.close(); };
  const std::vector<CloseCase> cases = {
      {"Form2", "Esc", key(Qt::Key_Escape), false},
      {"Form2", "Enter", key(Qt::Key_Return), true},
      {"Form2", "keypad Enter", key(Qt::Key_Enter), true},
      {"Form2", "Space", key(Qt::Key_Space), true},
      {"Form2", "close box", closeBox, true},
      {"Form3", "Esc", key(Qt::Key_Escape), false},
      {"Form3", "Enter", key(Qt::Key_Return), true},
      {"Form3", "Space", key(Qt::Key_Space), true},
      {"Form3", "close box", closeBox, true},
      {"AboutBox", "Esc", key(Qt::Key_Escape), false},
      {"AboutBox", "Enter", key(Qt::Key_Return), true},
      {"AboutBox", "Space", key(Qt::Key_Space), true},
      {"AboutBox", "close box", closeBox, true},
      // At its first showing the version history has the focus in the memo.
      {"Form6", "Esc", key(Qt::Key_Escape), false},
      {"Form6", "Enter in the memo", key(Qt::Key_Return), false},
      {"Form6", "Space in the memo", key(Qt::Key_Space), false},
      {"Form6", "close box", closeBox, true},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(std::string(c.window) + ": " + c.how);
    std::unique_ptr<TPlacedDialog> window;
    for (const DialogKind& kind : AllDialogKinds()) {
      if (kind.name == std::string(c.window)) window = kind.make();
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ExecAndRun(*window, [&] { c.act(*window); }), c.closes);
    // Holds for the rows that do not close as well: ExecAndRun leaves no window open behind it.
    EXPECT_FALSE(window->isVisible());
  }
}

TEST(DialogWindows, ClickOnOkEndsTheModalShowing) {
  TForm3 form;
  EXPECT_TRUE(ExecAndRun(form, [&] { QTest::mouseClick(form.BitBtn1, Qt::LeftButton); }));
}

TEST(DialogWindows, OutsideAModalShowingOnlyTheResultWindowsClickHandlerCloses) {
  TForm2 result;  // BitBtn1Click asks the window to close
  TForm3 notice;  // no handler: the modal result alone does nothing here
  struct Case {
    QDialog* window;
    TBitBtn* ok;
    bool closes;
  };
  for (const Case& c : {Case{&result, result.BitBtn1, true}, Case{&notice, notice.BitBtn1, false}}) {
    SCOPED_TRACE(c.window->objectName().toStdString());
    // show() starts no modal loop, so a modal result set by the button has nothing to end and only
    // a click handler can close the window.
    c.window->show();
    c.ok->click();
    EXPECT_EQ(c.window->isVisible(), !c.closes);
    // The notice window is still open at this point and has to be hidden by the test.
    c.window->hide();
  }
}

// Enter means two things in this window: in the memo it does nothing, on the OK button it closes.
// One showing goes through both, with Tab in between, and a second one starts on the button.
TEST(VersionHistoryWindow, EnterIsKeptByTheMemoUntilTabMovesToOk) {
  TForm6 form;
  const bool closed = ExecAndRun(form, [&] {
    EXPECT_EQ(form.focusWidget(), form.Memo1);
    PressKey(form, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    PressKey(form, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), form.BitBtn1);
    PressKey(form, Qt::Key_Return);
  });
  EXPECT_TRUE(closed);
  // Needs the first showing to have ended with the focus on OK; a new form would start in the
  // memo.
  EXPECT_TRUE(ExecAndRun(form, [&] {
    EXPECT_EQ(form.focusWidget(), form.BitBtn1);
    PressKey(form, Qt::Key_Return);
  }));
}

// The second showing has to open with the focus left by the first: on OK after a click there, in
// the memo when the close box was used from it.
TEST(VersionHistoryWindow, NextShowingStartsWhereTheFocusWasAtClosing) {
  struct Case {
    const char* how;
    std::function<void(TForm6&)> close;
    bool focusOnOkAfter;
  };
  const Case cases[] = {
      {"click on OK", [](TForm6& f) { QTest::mouseClick(f.BitBtn1, Qt::LeftButton); }, true},
      {"close box from the memo", [](TForm6& f) { f.close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Made anew for each case, because the remembered focus belongs to the window and would carry
    // over.
    TForm6 form;
    EXPECT_TRUE(ExecAndRun(form, [&] { c.close(form); }));
    ExecAndRun(form, [&] {
      // The cast gives both branches of the conditional a common type, as the button and the memo
      // are held in different ones.
      EXPECT_EQ(form.focusWidget(), c.focusOnOkAfter ? static_cast<QWidget*>(form.BitBtn1) : form.Memo1);
    });
  }
}

TEST(DialogWindows, OkIsTheOnlyControlThatTakesTheFocusInNoticeAndAbout) {
  TForm3 notice;
  TAboutBox about;
  struct Case {
    QDialog* window;
    QWidget* ok;
  };
  for (const Case& c : {Case{&notice, notice.BitBtn1}, Case{&about, about.OKButton}}) {
    QDialog* window = c.window;
    QWidget* ok = c.ok;
    SCOPED_TRACE(window->objectName().toStdString());
    // findChildren() also goes into nested controls, so the labels inside the About panel are
    // covered.
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (child != ok) {
        EXPECT_EQ(child->focusPolicy() & Qt::TabFocus, 0) << child->objectName().toStdString();
      }
    }
    // Shown twice, because a later showing takes up the focus left by the one before and need not
    // behave like the first.
    for (int showing = 1; showing <= 2; ++showing) {
      ExecAndRun(*window, [&] { EXPECT_EQ(window->focusWidget(), ok) << "showing " << showing; });
    }
  }
}

TEST(ResultWindow, FocusIsOnOkAtEveryShowing) {
  TForm2 form;
  for (int showing = 1; showing <= 2; ++showing) {
    ExecAndRun(form, [&] {
      EXPECT_EQ(form.focusWidget(), form.BitBtn1) << "showing " << showing;
      // Leaves the window without a focused control, so the second showing passes only if the
      // window itself puts the focus back on OK.
      form.BitBtn1->clearFocus();
    });
  }
}

// The window is not shown here: the label has to fit itself as soon as its text is set. The left
// edge stays at 96, so the extra width goes to the right.
TEST(ResultWindow, LongerAmountWidensItsLabelToTheRightOnOneLine) {
  TForm2 form;
  form.Label2->setText(QStringLiteral("1,00 $."));
  const QSize shortSize = form.Label2->size();
  form.Label2->setText(QStringLiteral("123456789012,3456 $."));
  EXPECT_EQ(form.Label2->pos(), QPoint(96, 96));
  EXPECT_GT(form.Label2->width(), shortSize.width());
  // An unchanged height shows that the longer text did not wrap to a second line.
  EXPECT_EQ(form.Label2->height(), shortSize.height());
  EXPECT_FALSE(form.Label2->wordWrap());
}

TEST(ResultWindow, TextSetThroughAPlainLabelPointerIsSizedAtShowing) {
  TForm2 form;
  // QLabel::setText is not virtual, so a call through this pointer bypasses anything a label
  // subclass adds to it. The size therefore has to be put right by the time the window is shown.
  QLabel* plain = form.Label3;
  plain->setText(QStringLiteral("98765432,1000 р."));
  ExecAndRun(form, [&] {
    EXPECT_EQ(form.Label3->pos(), QPoint(96, 128));
    EXPECT_EQ(form.Label3->size(), form.Label3->sizeHint());
  });
}

// Opens `widget`'s context menu as a right click does and clicks its item
// `caption`; false when the menu did not come or had no such item.
bool ChooseFromContextMenu(QWidget* widget, const QString& caption) {
  bool chosen = false;
  const QObject inMenuLoop;  // cancels the step when no menu loop ran
  // Queued before the event is sent, because an open context menu runs its own event loop and
  // sendEvent() returns only after it ends. The timer fires inside that loop.
  QTimer::singleShot(0, &inMenuLoop, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      // Only the first item with the caption is clicked; the flag keeps a second one from being
      // chosen as well.
      if (!chosen && action->text() == caption) {
        chosen = true;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      }
    }
    // Without this a menu lacking the item would stay open and sendEvent() below would not return.
    if (menu->isVisible()) menu->close();
  });
  const QPoint at = widget->rect().center();
  // The event carries the point twice, in the widget's coordinates and in the screen's, as a real
  // right click does.
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  return chosen;
}

TEST(ResultWindow, CtrlCAndTheAmountsContextMenuCopyTheTwoLines) {
  struct Case {
    const char* how;
    std::function<void(TForm2&)> copy;
  };
  const Case cases[] = {
      {"Ctrl+C", [](TForm2& f) { QTest::keyClick(f.focusWidget(), Qt::Key_C, Qt::ControlModifier); }},
      {"context menu of Label2",
       [](TForm2& f) { EXPECT_TRUE(ChooseFromContextMenu(f.Label2, QStringLiteral("Копировать"))); }},
      {"context menu of Label3",
       [](TForm2& f) { EXPECT_TRUE(ChooseFromContextMenu(f.Label3, QStringLiteral("Копировать"))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TForm2 form;
    form.Label2->setText(QStringLiteral("6,018 $."));
    form.Label3->setText(QStringLiteral("172,1148 р."));
    // A known text replaces what the previous case copied; without it a case that copies nothing
    // would pass on the old clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const bool closed = ExecAndRun(form, [&] {
      form.activateWindow();  // a window shortcut answers in the active window
      // A failed ASSERT leaves only this lambda, so the checks after ExecAndRun still run.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
      c.copy(form);
      EXPECT_EQ(form.focusWidget(), form.BitBtn1);
    });
    // Copying must leave the window open, so the showing is not reported as closed by the step.
    EXPECT_FALSE(closed);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("6,018 $.\n172,1148 р."));
  }
}

TEST(ResultWindow, LabelsOtherThanTheAmountsHaveNoContextMenu) {
  TForm2 form;
  EXPECT_EQ(form.Label1->contextMenuPolicy(), Qt::DefaultContextMenu);
  EXPECT_TRUE(form.Label1->actions().isEmpty());
  // The helper's false means that no menu with a copy item came up, which confirms the two
  // property checks by an actual right click.
  EXPECT_FALSE(ChooseFromContextMenu(form.Label1, QStringLiteral("Копировать")));
}

// Placement: the first showing centres the frame on the offscreen screen
// (800 x 800, or 400 x 400 at a device pixel ratio of 2, where frames lose
// their one-pixel border); later showings keep the last place.
struct FirstPlace {
  TPosition position;
  // Frame corner expected on the 800 x 800 screen. For the first window: (800 - 386) / 2 = 207 and
  // (800 - 203) / 2 = 298.5, rounded down to 298.
  QPoint atRatio1;
  // The same on the 400 x 400 screen with a 384 x 201 frame: (400 - 384) / 2 = 8 and (400 - 201) /
  // 2 = 99.5, so 99. The 481 wide frame would start left of the screen and is held at 0.
  QPoint atRatio2;
};

TEST(DialogWindows, CentreAtTheFirstShowingOnlyAndKeepAMovedPlace) {
  // Frames of 386 x 203, 483 x 163, 302 x 199 and 582 x 319 (two pixels
  // less each way at ratio 2, where the two wider than the screen sit at 0).
  const FirstPlace want[] = {
      {TPosition::poDesktopCenter, QPoint(207, 298), QPoint(8, 99)},
      {TPosition::poDesktopCenter, QPoint(158, 318), QPoint(0, 119)},
      {TPosition::poScreenCenter, QPoint(249, 300), QPoint(50, 101)},
      {TPosition::poDesktopCenter, QPoint(109, 240), QPoint(0, 41)},
  };
  const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
  // Places are listed for these two ratios only, so the test stops at another one instead of
  // comparing with the wrong column.
  ASSERT_TRUE(ratio == 1 || ratio == 2) << ratio;
  const auto& kinds = AllDialogKinds();
  // The expected places are matched to the windows by index and must stay in the order of
  // AllDialogKinds().
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(kinds[i].name);
    auto window = kinds[i].make();
    EXPECT_EQ(window->Position(), want[i].position);
    window->move(3, 5);  // a place from before the first showing does not count
    ExecAndRun(*window, [&] {
      EXPECT_EQ(window->frameGeometry().topLeft(), ratio == 1 ? want[i].atRatio1 : want[i].atRatio2);
      window->move(21, 34);  // the user drags it
    });
    // Shown twice more without a move, so the place has to survive a showing in which nobody
    // touched the window.
    ExecAndRun(*window, [&] { EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(21, 34)); });
    ExecAndRun(*window, [&] { EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(21, 34)); });
  }
}

TEST(ResultWindow, SecondCalculationShowsNewTextsWhereTheWindowWasClosed) {
  TForm2 form;
  form.Label2->setText(QStringLiteral("10,00 $."));
  form.Label3->setText(QStringLiteral("285,00 р."));
  QPoint closedAt;
  ExecAndRun(form, [&] {
    // Moves the window off its centred place, so that centring it again at the second showing
    // could not pass as keeping the place.
    form.move(form.pos() + QPoint(40, 25));
    closedAt = form.pos();
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  });
  // The texts change while the window is hidden, as between two calculations; the same form is
  // used again, so its place is kept.
  form.Label2->setText(QStringLiteral("20,50 $."));
  form.Label3->setText(QStringLiteral("584,25 р."));
  ExecAndRun(form, [&] {
    EXPECT_EQ(form.pos(), closedAt);
    EXPECT_EQ(form.Label2->text(), QStringLiteral("20,50 $."));
    EXPECT_EQ(form.Label3->text(), QStringLiteral("584,25 р."));
  });
}

TEST(DialogWindows, ShowingIsApplicationModal) {
  TForm3 form;
  ExecAndRun(form, [&] {
    EXPECT_EQ(form.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(QApplication::activeModalWidget() == &form);
  });
  // Once the showing is over, no modal window may be left to block the others.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
