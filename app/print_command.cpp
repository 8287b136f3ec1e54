#include "app/print_command.h"

#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "printing/year_sheet.h"
#include "toolkit/qt/cups_client.h"
#include "toolkit/qt/qt_message_box.h"
#include "toolkit/qt/qt_print_dialog.h"

namespace sovaki::printing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using toolkit::PrintServerAnswer;

// A server that has not answered by then is taken for one that never will.
constexpr auto kServerDeadline = 3s;
// The probe keeps its own deadline; a host name's look-up may not, so the
// window stops waiting a little later whatever the probe does.
constexpr auto kWaitLimit = kServerDeadline + 500ms;
constexpr auto kPollInterval = 20ms;
// A server that cannot exist: the CUPS client fails at once and the print
// dialog offers printing to a file only.
constexpr char kNoServer[] = "/nonexistent/sovaki-print-server-bypassed";

}  // namespace

void PrintYearSheetFromWindow(toolkit::QtPrinter& printer, QWidget* owner, int16_t year,
                              int16_t weekdayMode, bool showHolidays) {
  // The job's title, and the name the dialog offers for a PDF file.
  printer.Device().setDocName(QStringLiteral("Sovaki-%1").arg(year));
  toolkit::QtPrintDialog dialog(printer, owner);
  toolkit::QtMessageBox messageBox(owner);
  PrintYearSheet(dialog, printer, messageBox, year, weekdayMode, showHolidays);
}

void PrintCommand::Print(int16_t year, int16_t weekdayMode, bool showHolidays) {
  if (waiting_) return;
  waiting_ = true;
  AwaitAnswer(year, weekdayMode, showHolidays);
}

void PrintCommand::AwaitAnswer(int16_t year, int16_t weekdayMode, bool showHolidays) {
  // The probe's answer as its thread leaves it: -1 until there is one.
  auto answer = std::make_shared<std::atomic<int>>(-1);
  // Detached: a probe stuck in a host name's look-up must not hold up the
  // window or the end of the run; it only ever touches its own answer.
  std::thread([answer] {
    answer->store(static_cast<int>(toolkit::ProbeDefaultPrintServer(kServerDeadline)));
  }).detach();

  // The window's event loop runs on while the timer looks for the answer.
  const Clock::time_point start = Clock::now();
  auto* timer = new QTimer(&timers_);
  QObject::connect(timer, &QTimer::timeout, timer, [=, this] {
    const int value = answer->load();
    if (value < 0 && Clock::now() - start < kWaitLimit) return;
    timer->stop();
    Continue(value < 0 ? PrintServerAnswer::Silent : static_cast<PrintServerAnswer>(value), year,
             weekdayMode, showHolidays);
    timer->deleteLater();
  });
  timer->start(kPollInterval);
}

void PrintCommand::Continue(PrintServerAnswer answer, int16_t year, int16_t weekdayMode,
                            bool showHolidays) {
  waiting_ = false;
  // Qt asks the print server on this thread, through the CUPS client, which
  // would wait a minute for each reply of a silent server; sent to no server,
  // it fails at once and printing to a file remains.
  if (answer == PrintServerAnswer::Silent) {
    toolkit::QtMessageBox(owner_).Show(
        "印刷サーバーが応答しません。\n\nPDF ファイルへは印刷できます。", "Sovaki");
    toolkit::cups::UseServer(kNoServer);
    serverBypassed_ = true;
  } else if (serverBypassed_) {
    toolkit::cups::UseServer(nullptr);
    serverBypassed_ = false;
  }
  if (!printer_) printer_ = std::make_unique<toolkit::QtPrinter>();
  PrintYearSheetFromWindow(*printer_, owner_, year, weekdayMode, showHolidays);
}

}  // namespace sovaki::printing
