// A label with no widget of its own: PaintedLabels draws it, shows its
// tooltip and presents it to screen readers as static text named by its
// caption, as a Label with a widget would be. Its place is in twips of the
// widget that holds the PaintedLabels.
#pragma once

#include <QAccessible>
#include <QWidget>
#include <cstdint>
#include <string>

#include "toolkit/control.h"
#include "toolkit/label_content.h"

class QPainter;

namespace sovaki::toolkit {

class PaintedLabel final : public Control {
 public:
  // `canvas` draws the label; `index` is its place among the canvas's labels.
  PaintedLabel(QWidget& canvas, int index, std::string name);
  PaintedLabel(const PaintedLabel&) = delete;
  PaintedLabel& operator=(const PaintedLabel&) = delete;

  // The control's name (lblHN_5), as a widget's object name would be.
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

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

  // Shown while the pointer rests on the label; empty for none.
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const std::string& text) { toolTip_ = text; }
  void SetCentred(bool centred);

  // What screen readers read instead of the caption; the caption when empty.
  void SetAccessibleName(const std::string& name);
  const std::string& AccessibleName() const { return content_.AccessibleName(); }
  const std::string& SpokenName() const { return content_.SpokenName(); }

  // A longer text read by screen readers after the caption.
  void SetAccessibleDescription(const std::string& text);
  const std::string& AccessibleDescription() const { return content_.AccessibleDescription(); }

  // Whether it draws anything: most day cells are empty.
  bool Shows() const { return content_.Shows(); }
  // As Label::TextBounds.
  Rect TextBounds() const { return content_.TextBounds(PixelBounds(), Bounds()); }

  // The label's object to screen readers, a child of the canvas's.
  QAccessibleInterface* Accessible() const;

  // For the canvas: draws the caption, clipped to the label's pixels, on a
  // painter whose origin is the canvas's corner.
  void Paint(QPainter& painter) const;

 private:
  void Place() override;
  void Redraw();
  void Announce(QAccessible::Event change);

  QWidget& canvas_;
  int index_;
  std::string name_;
  std::string toolTip_;
  LabelContent content_;
  // Where the label was last drawn, in the canvas's parent's pixels; empty
  // while it draws nothing.
  QRect drawn_;
};

}  // namespace sovaki::toolkit
