// A transparent label: its caption is drawn from the top edge, left-aligned
// or centred, over whatever lies beneath it. Screen readers read it as static
// text named by its caption.
#pragma once

#include <QAccessible>
#include <QWidget>
#include <cstdint>
#include <string>

#include "toolkit/control.h"
#include "toolkit/label_content.h"

namespace sovaki::toolkit {

class Label final : public QWidget, public Control {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent);

  const std::string& Caption() const { return content_.Caption(); }
  void SetCaption(const std::string& caption);

  uint32_t ForeColor() const { return content_.ForeColor(); }
  void SetForeColor(uint32_t color);

  const ports::Font& Font() const { return content_.Font(); }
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
  const std::string& AccessibleName() const { return content_.AccessibleName(); }
  const std::string& SpokenName() const { return content_.SpokenName(); }

  // A longer text read by screen readers after the caption.
  void SetAccessibleDescription(const std::string& text);
  const std::string& AccessibleDescription() const { return content_.AccessibleDescription(); }

  // Where the caption's glyphs are drawn, in twips in the coordinates of the
  // label's window; empty (0 x 0 at the label's corner) while nothing is
  // drawn. The caption may reach beyond the label's own edges.
  Rect TextBounds() const { return content_.TextBounds(PixelBounds(), Bounds()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Announce(QAccessible::Event change);

  LabelContent content_;
};

}  // namespace sovaki::toolkit
