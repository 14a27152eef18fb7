// SPDX-License-Identifier: MIT
#ifndef UI_PLATFORM_MENU_LETTERS_H
#define UI_PLATFORM_MENU_LETTERS_H

#include <QObject>
#include <QString>
#include <QStringList>

class QMenuBar;
class QWidget;

// Choosing menu items by the first letter of their captions, which carry no
// '&' mnemonic. A letter typed while the menu bar is active or while one of
// its sub-menus is open chooses an item of that menu whose caption begins with
// the letter, compared without regard to case under the user's locale: when
// one item matches it is carried out at once (a sub-menu opens), when several
// match the next of them after the highlighted one is highlighted.

// The outcome of one typed letter over a menu's captions.
struct TLetterChoice {
  int Index = -1;         // the item to highlight or carry out; -1: none matches
  bool CarryOut = false;  // true when it is the only match
};

// `current` is the highlighted item's index, or -1.
TLetterChoice ChooseByLetter(const QStringList& captions, int current, const QString& letter);

// Watches a menu bar and its sub-menus for typed letters, and adds Alt+letter
// shortcuts to `window` that open the bar's top-level items by their first
// letters, except the letters in `taken` (those that other controls of the
// window already answer as mnemonics).
class TMenuLetters : public QObject {
  Q_OBJECT

 public:
  TMenuLetters(QWidget* window, QMenuBar* bar, const QString& taken);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* bar_;
};

#endif  // UI_PLATFORM_MENU_LETTERS_H
