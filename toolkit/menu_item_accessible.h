// The screen readers' view of a menu item, in place of Qt's: named by its
// caption without the access-key mark ("七曜", not "七曜(W)"), the key given
// as the item's access key with its shortcut; an item of a set of which one
// is checked is a radio button, however the menu draws its mark.
#pragma once

class QAccessibleInterface;
class QAction;
class QString;

namespace sovaki::toolkit {

// Null for an action that stands in no menu or menu bar.
QAccessibleInterface* NewMenuItemAccessible(QAction* action);

// A menu's name without its access-key mark: "七曜(&W)" -> "七曜", and
// "印刷(&P)..." -> "印刷...".
QString MenuItemName(const QString& caption);

}  // namespace sovaki::toolkit
