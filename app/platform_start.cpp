#include "app/platform_start.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace sovaki {

namespace {

constexpr char kNoDisplayMessage[] =
    "sovaki: no display found; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to the display to "
    "open the window on";

struct HeldMessage {
  QtMsgType Type;
  std::string File;
  int Line;
  std::string Function;
  std::string Category;
  QString Text;
};

// Qt's message handler is a plain function, so what it holds lives here, and
// only while a guard lives.
std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt's lines about plugins it tried and "reinstalling the application"
    // would only mislead: the fault is the missing display, and the one line
    // says what to set. Nothing of the half-made application may run at exit.
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    std::fflush(stderr);
    std::_Exit(1);
  }
  const std::lock_guard lock(heldMutex);
  held.push_back({type, context.file ? context.file : "", context.line,
                  context.function ? context.function : "",
                  context.category ? context.category : "", text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() { previousHandler = qInstallMessageHandler(HoldOrEnd); }

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldMutex);
    messages.swap(held);
  }
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(m.File.c_str(), m.Line, m.Function.c_str(),
                                     m.Category.c_str());
    qt_message_output(m.Type, context, m.Text);
  }
}

}  // namespace sovaki
