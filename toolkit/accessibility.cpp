#include "toolkit/accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QWidget>

#include "toolkit/cell_grid.h"
#include "toolkit/cell_grid_accessible.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/menu_item_accessible.h"
#include "toolkit/notice.h"
#include "toolkit/painted_labels.h"
#include "toolkit/painted_labels_accessible.h"

namespace sovaki::toolkit {
namespace {

// Named by its caption, always the current one, unless the window gave it
// a name of its own; described by the longer text the window set, or else
// by the tooltip (from the base class).
class LabelAccessible final : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const Label*>(widget());
    if (t == QAccessible::Name) {
      return QString::fromStdString(label->SpokenName());
    }
    if (t == QAccessible::Description && !label->AccessibleDescription().empty()) {
      return QString::fromStdString(label->AccessibleDescription());
    }
    return QAccessibleWidget::text(t);
  }
};

// The role follows the window type at each question: a form becomes a
// dialog only when it is shown as one, after its interface may already exist.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QAccessible::Role role() const override {
    return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
  }
};

// Named by its message, which readers speak as it shows.
class NoticeAccessible final : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(Notice* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Notice*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(Label::staticMetaObject.className())) {
    return new LabelAccessible(static_cast<Label*>(object));
  }
  if (className == QLatin1String(Form::staticMetaObject.className())) {
    return new FormAccessible(static_cast<Form*>(object));
  }
  if (className == QLatin1String(QAction::staticMetaObject.className())) {
    return NewMenuItemAccessible(static_cast<QAction*>(object));
  }
  if (className == QLatin1String(Notice::staticMetaObject.className())) {
    return new NoticeAccessible(static_cast<Notice*>(object));
  }
  if (className == QLatin1String(CellGrid::staticMetaObject.className())) {
    return NewCellGridAccessible(static_cast<CellGrid*>(object));
  }
  if (className == QLatin1String(PaintedLabels::staticMetaObject.className())) {
    return NewPaintedLabelsAccessible(static_cast<PaintedLabels*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace sovaki::toolkit
