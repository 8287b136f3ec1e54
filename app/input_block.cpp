#include "app/input_block.h"

#include <QApplication>
#include <QEvent>

namespace sovaki::app {

InputBlock::InputBlock(QWidget* window, QWidget* spared) : window_(window), spared_(spared) {
  QApplication::instance()->installEventFilter(this);
}

InputBlock::~InputBlock() { QApplication::instance()->removeEventFilter(this); }

bool InputBlock::Blocks(const QObject* receiver) const {
  // Menus that popped up from the menu bar are windows of their own, yet
  // children of the window: the parent chain, not window(), tells.
  for (auto* widget = qobject_cast<const QWidget*>(receiver); widget;
       widget = widget->parentWidget()) {
    if (widget == spared_) return false;
    if (widget == window_) return true;
  }
  return false;
}

bool InputBlock::eventFilter(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    // A shortcut goes to its action, not to a widget; nothing else of the
    // program has one while the block lives.
    case QEvent::Shortcut:
      return true;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return Blocks(receiver);
    case QEvent::Close:
      if (receiver == window_ && event->spontaneous()) {
        event->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace sovaki::app
