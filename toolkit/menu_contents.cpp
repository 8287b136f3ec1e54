/*
 * Holds back the entries of menus until they are needed. Add queues an entry in pending_, or puts
 * it in at once when the menu is filled or assistive technology is active. Fill empties a menu's
 * queue into it and goes on into its submenus.
 */
#include "toolkit/menu_contents.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

namespace sovaki::toolkit {

MenuContents::MenuContents() { QAccessible::installActivationObserver(this); }

// Qt keeps a plain pointer to the observer, so it must be withdrawn before the object goes.
MenuContents::~MenuContents() { QAccessible::removeActivationObserver(this); }

void MenuContents::AddBarMenu(QMenu& menu) {
  QObject::connect(
      &menu, &QMenu::aboutToShow, &menu, [this, &menu] { Fill(menu); }, Qt::SingleShotConnection);
}

void MenuContents::Add(QMenu& menu, QAction* entry) {
  if (QAccessible::isActive() ||
      std::find(filled_.begin(), filled_.end(), &menu) != filled_.end()) {
    PutFilled(menu, entry);
    return;
  }
  const auto pending = PendingOf(menu);
  if (pending == pending_.end()) {
    pending_.push_back({&menu, {entry}});
  } else {
    pending->second.push_back(entry);
  }
}

void MenuContents::accessibilityActiveChanged(bool active) {
  // Each Fill takes its menu off pending_, so the loop ends.
  if (!active) return;
  while (!pending_.empty()) Fill(*pending_.front().first);
}

void MenuContents::Fill(QMenu& menu) {
  filled_.push_back(&menu);
  const auto pending = PendingOf(menu);
  if (pending == pending_.end()) return;
  // Moved out and erased first: PutFilled may fill a submenu, which changes pending_ and would
  // invalidate the iterator.
  const std::vector<QAction*> entries = std::move(pending->second);
  pending_.erase(pending);
  for (QAction* entry : entries) PutFilled(menu, entry);
}

MenuContents::Pending::iterator MenuContents::PendingOf(const QMenu& menu) {
  return std::find_if(pending_.begin(), pending_.end(),
                      [&menu](const auto& contents) { return contents.first == &menu; });
}

void MenuContents::PutFilled(QMenu& menu, QAction* entry) {
  if (!entry) {
    menu.addSeparator();
    return;
  }
  menu.addAction(entry);
  // A submenu shows with its menu, which no longer waits to open: it takes
  // what it holds now, and what it is given later at once.
  if (entry->menu()) Fill(*entry->menu());
}

}  // namespace sovaki::toolkit
