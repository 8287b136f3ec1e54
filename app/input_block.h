// The window's commands held back while printing runs in the print helper,
// whose dialog, in another process, cannot be modal to the window the way a
// dialog of our own would be: keys, shortcuts, clicks and the wheel meant
// for the window or its menus are dropped, as Qt drops them for a window
// behind a modal dialog, and closing it is refused. Painting goes on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace sovaki::app {

class InputBlock final : public QObject {
 public:
  // Blocks `window` and every widget beneath it but `spared` (the wait the
  // window shows meanwhile) and what lies beneath that, while the block
  // lives.
  InputBlock(QWidget* window, QWidget* spared);
  ~InputBlock() override;
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  bool Blocks(const QObject* receiver) const;

  QPointer<QWidget> window_;
  QPointer<QWidget> spared_;
};

}  // namespace sovaki::app
