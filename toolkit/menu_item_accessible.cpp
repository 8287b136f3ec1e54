/*
 * Answers screen readers' questions about an action in a menu or menu bar. NewMenuItemAccessible
 * finds the owning widget and makes an interface for the pair, which reads the action and the
 * owner afresh at each question and so keeps no state to update. Both are held by QPointer: once
 * either is deleted isValid() turns false, and methods such as text() and state(), which use them
 * unchecked, must not be called.
 */
#include "toolkit/menu_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>

#include "toolkit/menu_item.h"

namespace sovaki::toolkit {
namespace {

// The menu that the action itself opens is passed over, since the owner is the one the action
// stands in. With several owners the first in Qt's list is taken.
QWidget* OwnerOf(QAction* action) {
  for (QObject* object : action->associatedObjects()) {
    if (qobject_cast<QMenu*>(object) != nullptr && object != action->menu()) {
      return static_cast<QWidget*>(object);
    }
    if (qobject_cast<QMenuBar*>(object) != nullptr) return static_cast<QWidget*>(object);
  }
  return nullptr;
}

class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

  bool isValid() const override { return action_ && owner_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  // A submenu is the only child, at index 0; a plain item has none.
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu())
                                         : nullptr;
  }
  int childCount() const override { return action_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Comparing pointers works because Qt caches one interface for each object.
    return child != nullptr && child == this->child(0) ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return MenuItemName(action_->text());
    if (t == QAccessible::Accelerator)
      return action_->shortcut().toString(QKeySequence::NativeText);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    QRect r;
    if (auto* menu = qobject_cast<QMenu*>(owner_.data())) r = menu->actionGeometry(action_);
    if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) r = bar->actionGeometry(action_);
    // actionGeometry counts from the owner's corner, readers from the screen's: an item at (0, 22)
    // in a menu at (300, 200) is reported at (300, 222).
    return r.translated(owner_->mapToGlobal(QPoint(0, 0)));
  }

  QAccessible::Role role() const override {
    if (action_->isSeparator()) return QAccessible::Separator;
    return MenuItem::IsRadio(*action_) ? QAccessible::RadioButton : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    // The items of a closed menu still answer, but are marked invisible.
    if (!owner_->isVisible() || !action_->isVisible()) s.invisible = true;
    if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
      s.focused = menu->activeAction() == action_;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
      s.focused = bar->activeAction() == action_;
    s.focusable = true;
    if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    if (action_->menu()) s.hasPopup = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    // A separator offers no action; an item with a submenu offers to show it, and any other item
    // to be pressed.
    if (action_->isSeparator()) return {};
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) return;
    if (name == pressAction()) {
      // Takes the same path as a click, so the item's Click handler runs. A name other than the
      // two offered does nothing.
      action_->trigger();
    } else if (name == showMenuAction()) {
      if (auto* menu = qobject_cast<QMenu*>(owner_.data())) menu->setActiveAction(action_);
      if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) bar->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override {
    QStringList keys;
    // A caption with "(&P)" and the shortcut Ctrl+P give Alt+P first, then Ctrl+P, where Qt
    // supports mnemonics.
    const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
    if (!mnemonic.isEmpty()) keys.append(mnemonic.toString(QKeySequence::NativeText));
    if (!action_->shortcut().isEmpty()) {
      keys.append(action_->shortcut().toString(QKeySequence::NativeText));
    }
    return keys;
  }

 private:
  QPointer<QAction> action_;
  QPointer<QWidget> owner_;
};

}  // namespace

QString MenuItemName(const QString& caption) {
  static const QRegularExpression kAccessKey(QStringLiteral("\\(&.\\)"));
  QString name = caption;
  // The bracketed key has to go as a whole first: with the ampersand removed before it, "(W)"
  // would stay in the name. The last step then serves captions such as "&File", which becomes
  // "File".
  name.remove(kAccessKey);
  return name.remove(QLatin1Char('&'));
}

QAccessibleInterface* NewMenuItemAccessible(QAction* action) {
  QWidget* owner = OwnerOf(action);
  return owner ? new MenuItemAccessible(action, owner) : nullptr;
}

}  // namespace sovaki::toolkit
