// SPDX-License-Identifier: MIT
#include "ui/platform/menu_letters.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

QString Folded(const QString& text) { return QLocale().toUpper(text); }

bool IsChoosable(const QAction* action) { return action->isVisible() && !action->isSeparator(); }

QList<QAction*> ChoosableActions(const QWidget* menu) {
  QList<QAction*> actions;
  for (QAction* action : menu->actions())
    if (IsChoosable(action)) actions.append(action);
  return actions;
}

QStringList Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* action : actions) captions.append(action->text());
  return captions;
}

// The typed letter of a key press that may choose a menu item, or empty.
QString TypedLetter(const QKeyEvent* event) {
  const Qt::KeyboardModifiers extra = event->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
  if (extra != Qt::NoModifier || event->text().size() != 1 || !event->text().front().isLetterOrNumber()) return {};
  return event->text();
}

void SendKey(QWidget* receiver, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(receiver, &press);
}

// Carries out a top-level item: opens its sub-menu, or leaves the bar and
// triggers it.
void CarryOut(QMenuBar* bar, QAction* action) {
  if (action->menu() != nullptr) {
    bar->setActiveAction(action);
    return;
  }
  SendKey(bar, Qt::Key_Escape);  // leaves the bar's keyboard mode
  action->trigger();
}

bool ChooseInBar(QMenuBar* bar, const QString& letter) {
  const QList<QAction*> actions = ChoosableActions(bar);
  const TLetterChoice choice =
      ChooseByLetter(Captions(actions), static_cast<int>(actions.indexOf(bar->activeAction())), letter);
  if (choice.Index < 0) return false;
  // The bar can highlight an item only by opening it, so a clash opens the next match.
  CarryOut(bar, actions.at(choice.Index));
  return true;
}

bool ChooseInMenu(QMenu* menu, const QString& letter) {
  const QList<QAction*> actions = ChoosableActions(menu);
  const TLetterChoice choice =
      ChooseByLetter(Captions(actions), static_cast<int>(actions.indexOf(menu->activeAction())), letter);
  if (choice.Index < 0) return false;
  menu->setActiveAction(actions.at(choice.Index));
  if (choice.CarryOut) SendKey(menu, Qt::Key_Return);  // as Enter on the highlighted item
  return true;
}

}  // namespace

TLetterChoice ChooseByLetter(const QStringList& captions, int current, const QString& letter) {
  const QString wanted = Folded(letter);
  QList<int> matches;
  for (int i = 0; i < captions.size(); ++i)
    if (!wanted.isEmpty() && Folded(captions.at(i).left(wanted.size())) == wanted) matches.append(i);
  if (matches.isEmpty()) return {};
  if (matches.size() == 1) return {matches.front(), true};
  for (const int index : matches)
    if (index > current) return {index, false};
  return {matches.front(), false};
}

TMenuLetters::TMenuLetters(QWidget* window, QMenuBar* bar, const QString& taken) : QObject(bar), bar_(bar) {
  bar->installEventFilter(this);
  // A shortcut's key is the letter's upper case by Qt's own Unicode tables, as
  // Qt forms the keys of key events; the locale's rules (ICU, whose start-up
  // costs a quarter of a megabyte) serve the typed letters only, at key time.
  const QString takenFolded = taken.toUpper();
  for (QAction* action : ChoosableActions(bar)) {
    if (QMenu* menu = action->menu()) menu->installEventFilter(this);
    const QString first = action->text().left(1).toUpper();
    if (first.isEmpty() || takenFolded.contains(first)) continue;
    auto* shortcut =
        new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(first.front().unicode()))), window);
    connect(shortcut, &QShortcut::activated, this, [this, first] { ChooseInBar(bar_, first); });
  }
}

bool TMenuLetters::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const QString letter = TypedLetter(static_cast<QKeyEvent*>(event));
  if (letter.isEmpty()) return false;
  if (watched == bar_) return ChooseInBar(bar_, letter);
  if (auto* menu = qobject_cast<QMenu*>(watched)) return ChooseInMenu(menu, letter);
  return false;
}
