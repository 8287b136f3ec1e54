/*
 * Paints a push button in two layers, the bevel by the Qt style and the caption by its own code,
 * upright or turned. The shortcuts end in Qt's click(), as a press of the mouse ends in the same
 * clicked signal, which raises Click. font_ holds the program's values and qfont_ the Qt font made
 * from them, so the two change together.
 */
#include "toolkit/command_button.h"

#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace sovaki::toolkit {

CommandButton::CommandButton(QWidget* parent, const std::string& caption, const ports::Font& font)
    : QPushButton(QString::fromStdString(caption), parent),
      Control(static_cast<QWidget&>(*this)),
      font_(font),
      qfont_(ToQFont(font)) {
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (Click) Click();
  });
}

void CommandButton::SetToolTipText(const std::string& text) {
  const QString tip = QString::fromStdString(text);
  setToolTip(tip);
  const QString caption = this->text();
  // An empty caption passes this test too and is named by the tooltip, as "+" would be; "OK" keeps
  // its own name.
  if (std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); })) {
    setAccessibleName(tip);
  }
}

void CommandButton::SetAccessibleDescription(const std::string& text) {
  const QString description = QString::fromStdString(text);
  if (accessibleDescription() == description) return;
  setAccessibleDescription(description);
}

void CommandButton::AddKey(const QKeySequence& key) {
  // window() is looked up now, so the button must already stand in its final window.
  connect(new QShortcut(key, window()), &QShortcut::activated, this, &QPushButton::click);
}

void CommandButton::SetFontSize(double points) {
  if (font_.Size == points) return;
  font_.Size = points;
  qfont_ = ToQFont(font_);
  update();
}

void CommandButton::SetDefault() {
  setDefault(true);
  // Qt tells the main Enter key (Key_Return) from the one on the number pad (Key_Enter).
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    connect(new QShortcut(QKeySequence(key), window()), &QShortcut::activated, this, [this] {
      // As in every dialog: the button with the focus, the default button
      // while no button has it.
      auto* focused = qobject_cast<QPushButton*>(window()->focusWidget());
      (focused != nullptr ? focused : this)->click();
    });
  }
}

void CommandButton::SetCancel() {
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), window()), &QShortcut::activated, this,
          &QPushButton::click);
}

void CommandButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Without this the style would draw the caption as well, under the one drawn below.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  if (font_.Size <= 0) return;

  painter.setFont(qfont_);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  QRect area = rect();
  if (ports::IsVerticalFace(font_.Name)) {
    // The origin moves to the bottom left corner and the text then runs upwards, so the sides
    // swap: a button 20 wide and 80 high gives an area 80 wide and 20 high.
    painter.translate(0, height());
    painter.rotate(-90);
    area = QRect(0, 0, height(), width());
  }
  painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip | Qt::TextShowMnemonic, text());
  // The focus frame is placed in the button's upright coordinates.
  painter.resetTransform();

  // The bevel alone shows no focus in every style; the caption is our own,
  // so is the focus frame around it.
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    focus.backgroundColor = palette().color(QPalette::Button);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace sovaki::toolkit
