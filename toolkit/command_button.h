// A push button. A disabled button raises no Click. It takes the focus from
// the keyboard (Tab) only, so a click leaves the focus where it was. A caption in a
// vertical-writing face ('@' before the name) is drawn turned a quarter turn
// anticlockwise, as that face variant draws full-width characters.
#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "toolkit/control.h"
#include "toolkit/qt_font.h"

namespace sovaki::toolkit {

class CommandButton final : public QPushButton, public Control {
  Q_OBJECT

 public:
  CommandButton(QWidget* parent, const std::string& caption, const ports::Font& font);

  std::function<void()> Click;

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  std::string ToolTipText() const { return toolTip().toStdString(); }
  // A button whose caption is a symbol (no letters) is named to screen
  // readers by its tooltip, which says what it does; a button with a
  // caption of words is named by its caption and described by the tooltip.
  void SetToolTipText(const std::string& text);

  // A longer text screen readers read after the name when the focus comes
  // to the button.
  void SetAccessibleDescription(const std::string& text);

  // A further key that presses the button wherever the focus is in its
  // window; like a click, it does nothing while the button is disabled.
  void AddKey(const QKeySequence& key);

  const ports::Font& Font() const { return font_; }
  void SetFontSize(double points);

  // Enter presses the button of the window that has the focus, or else the
  // default button; Escape presses the cancel button.
  void SetDefault();
  void SetCancel();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ports::Font font_;
  QFont qfont_;
};

}  // namespace sovaki::toolkit
