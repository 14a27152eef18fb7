#include "ui/widgets/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "ui/widgets/window_style.h"

TLinkLabel::TLinkLabel(QWidget* parent)
    : TLabel(parent), opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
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
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (!opener_ || !opener_(jump_)) SwitchOff();
}

void TLinkLabel::SwitchOff() {
  setEnabled(false);
  unsetCursor();
}
