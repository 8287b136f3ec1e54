// A menu item. While it is disabled neither a click nor its shortcut raises
// Click.
#pragma once

#include <QAction>
#include <functional>

namespace sovaki::toolkit {

class MenuItem final : public QObject {
  Q_OBJECT

 public:
  explicit MenuItem(QAction& action);

  std::function<void()> Click;

  bool Checked() const { return action_.isChecked(); }
  void SetChecked(bool checked);
  bool Enabled() const { return action_.isEnabled(); }
  void SetEnabled(bool enabled) { action_.setEnabled(enabled); }

  // One of a set of items of which one is checked (the 七曜 modes):
  // screen readers take it as a radio button; the menu draws its check
  // mark as for any checked item.
  void SetRadio();
  static bool IsRadio(const QAction& action);

  QAction& Action() { return action_; }

 private:
  QAction& action_;
};

}  // namespace sovaki::toolkit
