// Many labels drawn by one widget: the labels have no widget of their own
// (no window-system object, no accessibility interface made for them while
// no reader asks), yet draw, show their tooltips and read to screen readers
// as Labels do. The widget lies beneath whatever is created after it, as
// its labels would, and passes every click and wheel turn to its parent.
#pragma once

#include <QWidget>
#include <deque>
#include <string>

#include "ports/font.h"
#include "toolkit/control.h"
#include "toolkit/painted_label.h"

namespace sovaki::toolkit {

class PaintedLabels final : public QWidget, public Control {
  Q_OBJECT

 public:
  explicit PaintedLabels(QWidget* parent);

  // A new label, drawn over those made before it, named as a control is
  // (lblHN_5), placed in twips of this widget's parent.
  PaintedLabel* NewLabel(const std::string& name, const std::string& caption,
                         const ports::Font& font, float left, float top, float width, float height);

  int Count() const { return static_cast<int>(labels_.size()); }
  const PaintedLabel& At(int index) const { return labels_[static_cast<std::size_t>(index)]; }

  // The label whose tooltip shows at `point` (in this widget's pixels): the
  // topmost with a tooltip there; nullptr for none.
  const PaintedLabel* ToolTipLabelAt(const QPoint& point) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::deque<PaintedLabel> labels_;
};

}  // namespace sovaki::toolkit
