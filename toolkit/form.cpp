#include "toolkit/form.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

#include "ports/error.h"
#include "toolkit/accessibility.h"
#include "toolkit/notice.h"
#include "toolkit/qt_color.h"
#include "toolkit/qt_font.h"
#include "toolkit/twips.h"

namespace sovaki::toolkit {
namespace {

// The inner area paints the form's background colour itself rather than
// taking it into its palette: a palette passes down to every control, and
// the style would draw the buttons' frames from it.
class InnerArea final : public QWidget {
 public:
  using QWidget::QWidget;

  void SetColor(const QColor& color) {
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), color_); }

 private:
  QColor color_;
};

// The frame round a window's inner area, as far as the window system has
// told it; none before it has. (Qt then reports the frame a pixel smaller
// than the inner area at the right and the bottom.)
QMargins FrameMargins(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {std::max(0, inner.left() - outer.left()), std::max(0, inner.top() - outer.top()),
          std::max(0, outer.right() - inner.right()), std::max(0, outer.bottom() - inner.bottom())};
}

// The application's font as the installed faces its name stands for: asked
// for by its own name, a face that is not installed would cost Qt a
// fallback query per script of the menus' texts before it found the face
// the substitutes name anyway.
QFont MenuFont() {
  const QFont font = QApplication::font();
  return ToQFont({font.family().toStdString(), font.pointSizeF(), font.bold(), font.italic()});
}

}  // namespace

Form::Form(QWidget* owner) : QMainWindow(owner), client_(new InnerArea(this)) {
  InstallAccessibleInterfaces();
  setCentralWidget(client_);
  SetBackColor(backColor_);
}

QWidget* Form::Client() const { return client_; }

void Form::LoadOnce() {
  if (loaded_) return;
  loaded_ = true;
  Initialize();
  Load();
}

void Form::Show() {
  LoadOnce();
  show();
}

void Form::ShowModal(QWidget* owner) {
  setParent(owner, windowFlags() | Qt::Dialog);
  setWindowModality(Qt::ApplicationModal);
  LoadOnce();
  if (fixedBorder_) setFixedSize(size());
  if (owner) CentreOn(*owner);
  QEventLoop loop;
  modalLoop_ = &loop;
  show();
  loop.exec();
  modalLoop_ = nullptr;
}

void Form::Unload() { close(); }

void Form::CentreOn(const QWidget& owner) {
  // Frame and title bar count. Some window systems tell a window its frame
  // once it exists (Windows); on X11 the window manager tells it only after
  // it has framed the window, and until then the owner's frame, drawn by
  // the same window manager, stands in for it.
  winId();
  QMargins frame = FrameMargins(*this);
  if (frame.isNull()) frame = FrameMargins(owner);
  const QRect around = owner.frameGeometry();
  QRect placed(QPoint(0, 0), size().grownBy(frame));
  placed.moveTopLeft({around.left() + (around.width() - placed.width()) / 2,
                      around.top() + (around.height() - placed.height()) / 2});
  // Kept on the owner's screen, even when the owner stands at its edge.
  if (const QScreen* screen = owner.screen()) {
    const QRect area = screen->availableGeometry();
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() - placed.height() + 1));
  }
  // The inner area's place, which the window system keeps as given when it
  // draws the frame round it.
  setGeometry(QRect(placed.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void Form::SetFixedDialogBorder() {
  fixedBorder_ = true;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void Form::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void Form::SetBackColor(uint32_t color) {
  backColor_ = color;
  static_cast<InnerArea*>(client_)->SetColor(ToQColor(color));
}

float Form::Width() const { return static_cast<float>(PixelsToTwipsX(frameGeometry().width())); }
float Form::Height() const { return static_cast<float>(PixelsToTwipsY(frameGeometry().height())); }

void Form::SetWidth(float twips) {
  RequireSizable();
  const int frame = frameGeometry().width() - width();
  resize(std::max(0, TwipsToPixelsX(twips) - frame), height());
}

void Form::SetHeight(float twips) {
  RequireSizable();
  const int frame = frameGeometry().height() - height();
  resize(width(), std::max(0, TwipsToPixelsY(twips) - frame));
}

// The inner size follows from the window's own size at once; the inner
// widget itself is resized later, when the window's layout next runs.
float Form::ScaleWidth() const {
  return isMinimized() ? 0.0f : static_cast<float>(PixelsToTwipsX(width()));
}

float Form::ScaleHeight() const {
  return isMinimized() ? 0.0f : static_cast<float>(PixelsToTwipsY(height() - MenuHeight()));
}

int Form::MenuHeight() const { return menuWidget() ? menuWidget()->sizeHint().height() : 0; }

void Form::SetInnerSize(float widthTwips, float heightTwips) {
  resize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips) + MenuHeight());
}

QMenu* Form::AddMenu(const std::string& caption) {
  QMenuBar* bar = menuBar();
  if (!bar->testAttribute(Qt::WA_SetFont)) bar->setFont(MenuFont());
  QMenu* menu = bar->addMenu(QString::fromStdString(caption));
  // A menu opens as a window of its own, which takes no font from the bar.
  menu->setFont(bar->font());
  menuContents_.AddBarMenu(*menu);
  return menu;
}

QMenu* Form::AddSubmenu(QMenu* menu, const std::string& caption) {
  auto* submenu = new QMenu(QString::fromStdString(caption), menu);
  menuContents_.Add(*menu, submenu->menuAction());
  submenu->setFont(menu->font());
  return submenu;
}

MenuItem& Form::AddItem(QMenu* menu, const std::string& caption, const QKeySequence& shortcut) {
  auto* action = new QAction(QString::fromStdString(caption), menu);
  action->setShortcut(shortcut);
  // The window's shortcuts act wherever the focus is inside it, and from
  // the start: the item is the window's as well as its menu's, which may
  // not hold it yet.
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  menuContents_.Add(*menu, action);
  return *new MenuItem(*action);
}

void Form::AddSeparator(QMenu* menu) { menuContents_.Add(*menu, nullptr); }

void Form::Announce(const std::string& message) {
  if (!QAccessible::isActive()) return;
  if (notice_ == nullptr) notice_ = new Notice(client_);
  notice_->Say(QString::fromStdString(message));
}

void Form::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RaiseResize();
}

void Form::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) RaiseResize();
}

void Form::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (modalLoop_) modalLoop_->quit();
}

void Form::wheelEvent(QWheelEvent* event) {
  // One notch is 120 units; a touchpad sends a notch in many small events.
  // What was turned with the other modifier does not count towards this one.
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
  const bool control = event->modifiers().testFlag(Qt::ControlModifier);
  if (control != wheelControl_) wheelRest_ = 0;
  wheelControl_ = control;
  wheelRest_ += event->angleDelta().y();
  const int notches = wheelRest_ / kNotch;
  wheelRest_ -= notches * kNotch;
  event->accept();
  if (notches != 0) MouseWheel(notches, control);
}

void Form::RaiseResize() {
  if (loaded_) Resize();
}

void Form::RequireSizable() const {
  if (isMinimized())
    throw ports::Error(ports::kInvalidInCurrentState, "a minimised window cannot be sized");
}

}  // namespace sovaki::toolkit
