// A transparent label: its caption is drawn from the top edge, left-aligned
// or centred, over whatever lies beneath it. Screen readers read it as static
// text named by its caption.
#pragma once

#include <QAccessible>
#include <QWidget>
#include <cstdint>
#include <string>

#include "toolkit/control.h"
#include "toolkit/qt_font.h"

namespace sovaki::toolkit {

class Label final : public QWidget, public Control {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t color);

  const ports::Font& Font() const { return font_; }
  void SetFont(const ports::Font& font);
  void SetFontName(const std::string& name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);

  // A label with a tooltip takes the pointer so that the tooltip shows on
  // hover; it still passes every click and wheel turn to what lies beneath.
  void SetToolTipText(const std::string& text);
  void SetCentred(bool centred);

  // What screen readers read instead of the caption, for a caption that
  // shows a text shortened; the caption itself when empty.
  void SetAccessibleName(const std::string& name);
  const std::string& AccessibleName() const { return name_; }

  // A longer text read by screen readers after the caption.
  void SetAccessibleDescription(const std::string& text);
  const std::string& AccessibleDescription() const { return description_; }

  // Where the caption's glyphs are drawn, in twips in the coordinates of the
  // label's window; empty (0 x 0 at the label's corner) while nothing is
  // drawn. The caption may reach beyond the label's own edges.
  Rect TextBounds() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FontChanged();
  void Announce(QAccessible::Event change);

  std::string caption_;
  std::string name_;
  std::string description_;
  QString text_;
  uint32_t foreColor_ = 0;
  ports::Font font_;
  QFont qfont_;
  bool centred_ = false;
};

}  // namespace sovaki::toolkit
