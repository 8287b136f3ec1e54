#include "toolkit/menu_item.h"

namespace sovaki::toolkit {

MenuItem::MenuItem(QAction& action) : QObject(&action), action_(action) {
  connect(&action_, &QAction::triggered, this, [this] {
    // A checkable item would toggle itself; the handler alone sets marks.
    if (action_.isCheckable()) action_.setChecked(!action_.isChecked());
    if (Click) Click();
  });
}

void MenuItem::SetChecked(bool checked) {
  action_.setCheckable(true);
  action_.setChecked(checked);
}

}  // namespace sovaki::toolkit
