// What a window's menus hold, put into them when first needed. Each item,
// separator and submenu put into a menu makes Qt connect and lay out a
// little, and most runs open few menus or none, so a menu is filled the
// first time it opens, the submenus within it at the same time. While
// assistive technology is active every menu is filled at once, since a
// screen reader reads the items of closed menus too; when it becomes active
// later, the menus are filled then.
#pragma once

#include <QAccessible>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace sovaki::toolkit {

class MenuContents final : public QAccessible::ActivationObserver {
 public:
  MenuContents();
  ~MenuContents() override;
  MenuContents(const MenuContents&) = delete;
  MenuContents& operator=(const MenuContents&) = delete;

  // `menu` opens from the menu bar: it is filled when it first opens.
  void AddBarMenu(QMenu& menu);
  // `entry` comes next in `menu`: an item, a submenu's menuAction(), or
  // nullptr for a separator.
  void Add(QMenu& menu, QAction* entry);

  void accessibilityActiveChanged(bool active) override;

 private:
  // Each menu not filled yet with what it is to hold, in order.
  using Pending = std::vector<std::pair<QMenu*, std::vector<QAction*>>>;

  void Fill(QMenu& menu);
  Pending::iterator PendingOf(const QMenu& menu);
  // Puts `entry` into `menu`, which holds its entries already, and fills
  // the submenu `entry` opens, if any.
  void PutFilled(QMenu& menu, QAction* entry);

  Pending pending_;
  // The menus filled already, which take a new entry at once.
  std::vector<const QMenu*> filled_;
};

}  // namespace sovaki::toolkit
