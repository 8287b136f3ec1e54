// A top-level window with a menu bar and an inner (client) area on which the
// controls lie. Initialize and Load run once, in that order, before the
// window is first shown; Resize runs whenever the inner size or the
// minimised state changes, synchronously, also from inside a size assignment
// made by Resize itself.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <cstdint>
#include <string>

#include "toolkit/menu_contents.h"
#include "toolkit/menu_item.h"

class QEventLoop;
class QMenu;

namespace sovaki::toolkit {
class Notice;
}

namespace sovaki::toolkit {

class Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form(QWidget* owner = nullptr);

  // Runs Initialize and Load the first time, then shows the window.
  void Show();
  // Shows the window modally over `owner`, centred on it, and returns once
  // it has been closed.
  void ShowModal(QWidget* owner);
  // Closes the window; a modal showing then returns.
  void Unload();
  // A fixed dialog border: no resizing, no minimise or maximise button, and
  // no entry of its own in the taskbar.
  void SetFixedDialogBorder();

  void SetCaption(const std::string& caption);
  uint32_t BackColor() const { return backColor_; }
  void SetBackColor(uint32_t color);

  // Outer size in twips: frame, caption and menu bar included.
  float Width() const;
  float Height() const;
  // Changing the outer size raises Resize before returning. A minimised
  // window cannot be sized (error 387).
  void SetWidth(float twips);
  void SetHeight(float twips);
  // Inner size in twips; 0 x 0 while the window is minimised.
  float ScaleWidth() const;
  float ScaleHeight() const;
  void SetInnerSize(float widthTwips, float heightTwips);

  // The parent of the form's controls.
  QWidget* Client() const;

  // A menu's items, separators and submenus are put into it when it first
  // opens, or at once while assistive technology is active (MenuContents);
  // an item's shortcut acts from the start.
  QMenu* AddMenu(const std::string& caption);
  QMenu* AddSubmenu(QMenu* menu, const std::string& caption);
  MenuItem& AddItem(QMenu* menu, const std::string& caption, const QKeySequence& shortcut = {});
  void AddSeparator(QMenu* menu);

  // Tells screen readers a short message that nothing shows, such as the
  // new state of an option changed by its shortcut.
  void Announce(const std::string& message);

 protected:
  virtual void Initialize() {}
  virtual void Load() {}
  virtual void Resize() {}
  // Whole notches of the mouse wheel turned over the window, positive away
  // from the user, with or without Ctrl held.
  virtual void MouseWheel(int /*notches*/, bool /*control*/) {}

  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void LoadOnce();
  void CentreOn(const QWidget& owner);
  int MenuHeight() const;
  void RaiseResize();
  void RequireSizable() const;

  QWidget* client_;
  MenuContents menuContents_;
  // Made at the first message.
  Notice* notice_ = nullptr;
  uint32_t backColor_ = 0x00FFFFFF;
  bool loaded_ = false;
  bool fixedBorder_ = false;
  QEventLoop* modalLoop_ = nullptr;
  // The part of a notch turned so far, for touchpads that send small steps.
  int wheelRest_ = 0;
  bool wheelControl_ = false;
};

}  // namespace sovaki::toolkit
