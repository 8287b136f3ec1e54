#include "toolkit/painted_labels.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <optional>

#include "toolkit/accessibility.h"

namespace sovaki::toolkit {

PaintedLabels::PaintedLabels(QWidget* parent)
    : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  InstallAccessibleInterfaces();
}

PaintedLabel* PaintedLabels::NewLabel(const std::string& name, const std::string& caption,
                                      const ports::Font& font, float left, float top, float width,
                                      float height) {
  PaintedLabel& label = labels_.emplace_back(*this, Count(), name);
  label.SetCaption(caption);
  label.SetFont(font);
  label.SetBounds(left, top, width, height);
  return &label;
}

const PaintedLabel* PaintedLabels::ToolTipLabelAt(const QPoint& point) const {
  const QPoint inParent = point + pos();
  for (auto label = labels_.rbegin(); label != labels_.rend(); ++label) {
    if (!label->ToolTipText().empty() && label->PixelBounds().contains(inParent)) {
      return &*label;
    }
  }
  return nullptr;
}

bool PaintedLabels::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const PaintedLabel* label = ToolTipLabelAt(help->pos());
  if (label == nullptr) {
    // On to the parent, as over no label at all.
    event->ignore();
    return true;
  }
  // The tooltip goes when the pointer leaves the label, as a label's own
  // widget's does.
  QToolTip::showText(help->globalPos(), QString::fromStdString(label->ToolTipText()), this,
                     label->PixelBounds().translated(-pos()));
  return true;
}

void PaintedLabels::paintEvent(QPaintEvent* event) {
  // In creation order, so that a later label lies over an earlier one; no
  // painter at all while every label is empty.
  std::optional<QPainter> painter;
  for (const PaintedLabel& label : labels_) {
    if (!label.Shows() || !event->rect().intersects(label.PixelBounds().translated(-pos()))) {
      continue;
    }
    if (!painter) painter.emplace(this);
    label.Paint(*painter);
  }
}

}  // namespace sovaki::toolkit
