/*
 * Builds the accessible tree of a PaintedLabels on demand: a container over the widget and a leaf
 * for a label once it is first asked for. The container keeps only the ids under which Qt's
 * accessibility cache holds the leaves, and deletes them by id when it goes itself. A leaf holds a
 * guarded pointer to the canvas and an index, and reads texts and bounds afresh at each call, so
 * no leaf needs updating when a label changes.
 */
#include "toolkit/painted_labels_accessible.h"

#include <QAccessibleWidget>
#include <vector>

#include "toolkit/painted_labels.h"
#include "toolkit/widgetless_accessible.h"

namespace sovaki::toolkit {
namespace {

// One label.
class PaintedLabelAccessible final : public WidgetlessAccessible<PaintedLabels> {
 public:
  PaintedLabelAccessible(PaintedLabels* canvas, int index)
      : WidgetlessAccessible(canvas), index_(index) {}

  QString text(QAccessible::Text t) const override {
    // The guarded pointer turns null when the canvas is destroyed, and a leaf still registered
    // then answers with nothing.
    if (!owner_) return {};
    const PaintedLabel& label = owner_->At(index_);
    if (t == QAccessible::Name) return QString::fromStdString(label.SpokenName());
    if (t != QAccessible::Description) return {};
    return QString::fromStdString(label.AccessibleDescription().empty()
                                      ? label.ToolTipText()
                                      : label.AccessibleDescription());
  }
  QRect rect() const override {
    if (!owner_) return {};
    // These bounds are in the pixels of the canvas's parent, so the parent's corner is the one to
    // add: a label at (15, 30) under a parent at (100, 200) on screen lies at (115, 230). The
    // canvas's own corner would count its position twice.
    const QRect bounds = owner_->At(index_).PixelBounds();
    const QWidget* parent = owner_->parentWidget();
    return bounds.translated(parent ? parent->mapToGlobal(QPoint(0, 0))
                                    : owner_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!owner_) return s;
    s.invisible = !owner_->isVisible();
    s.disabled = !owner_->isEnabled();
    return s;
  }

 private:
  int index_;
};

class PaintedLabelsAccessible final : public QAccessibleWidget {
 public:
  explicit PaintedLabelsAccessible(PaintedLabels* canvas) : QAccessibleWidget(canvas) {}

  ~PaintedLabelsAccessible() override {
    for (const QAccessible::Id id : labels_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return Canvas().Count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Labels may have been added since the last call; ids already given out keep their places, and
    // 0 marks a leaf not yet made.
    if (labels_.size() < static_cast<std::size_t>(childCount())) {
      labels_.resize(static_cast<std::size_t>(childCount()), 0);
    }
    QAccessible::Id& id = labels_[static_cast<std::size_t>(index)];
    if (id == 0) {
      // Registering hands the leaf to Qt's cache, which owns it until the destructor deletes it by
      // id.
      id = QAccessible::registerAccessibleInterface(
          new PaintedLabelAccessible(const_cast<PaintedLabels*>(&Canvas()), index));
    }
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      // Makes leaves as it goes, up to the match, or for every label when the object is not one of
      // them.
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The topmost label, as with widgets.
    for (int i = childCount() - 1; i >= 0; --i) {
      if (child(i)->rect().contains(x, y)) return child(i);
    }
    return nullptr;
  }

 private:
  const PaintedLabels& Canvas() const { return *static_cast<const PaintedLabels*>(widget()); }

  mutable std::vector<QAccessible::Id> labels_;
};

}  // namespace

QAccessibleInterface* NewPaintedLabelsAccessible(PaintedLabels* canvas) {
  return new PaintedLabelsAccessible(canvas);
}

}  // namespace sovaki::toolkit
