/*
 * Passes the triggering of a QAction on to Click. As a child of the action, the item is deleted
 * with it.
 */
#include "toolkit/menu_item.h"

#include <QVariant>

namespace sovaki::toolkit {

MenuItem::MenuItem(QAction& action) : QObject(&action), action_(action) {
  connect(&action_, &QAction::triggered, this, [this] {
    // A checkable item would toggle itself; the handler alone sets marks.
    if (action_.isCheckable()) action_.setChecked(!action_.isChecked());
    // Qt flips a checkable action before it sends triggered; flipped back above, the handler finds
    // the mark as it was before the click.
    if (Click) Click();
  });
}

namespace {
constexpr char kRadioProperty[] = "sovakiRadio";
}

void MenuItem::SetRadio() { action_.setProperty(kRadioProperty, true); }

bool MenuItem::IsRadio(const QAction& action) { return action.property(kRadioProperty).toBool(); }

void MenuItem::SetChecked(bool checked) {
  action_.setCheckable(true);
  action_.setChecked(checked);
}

}  // namespace sovaki::toolkit
