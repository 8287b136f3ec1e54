// sovaki-print YEAR MODE HOLIDAYS [--saturday-blue] [--no-server]
// [--transient-for WINDOW] [--printer NAME] [--file PATH]: the window's print
// command, in a process of its own. Every call into the print system may wait
// for minutes on a print server that accepts and then stalls; here it holds
// up only this process, which the window ends when it gives no sign of life
// (app/print_helper_protocol.h).
// It finds the printers, shows the print dialog over the window, prints the
// sheet and tells the window what to remember and what went wrong. Told to
// ask no print server, it offers the PDF file only: the window's second try
// after a first run that gave no sign of life.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "app/application_look.h"
#include "app/dialog_memory.h"
#include "app/print_helper_protocol.h"
#include "app/print_sheet.h"
#include "calendar/calendar.h"
#include "platform/qt/cups_client.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/qt_print_dialog.h"
#include "platform/qt/qt_printer.h"

#ifdef __linux__
#include <sys/prctl.h>

#include <csignal>
#endif

namespace sovaki::app {
namespace {

void Tell(const QByteArray& line) {
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
  std::fflush(stdout);
}

// Once confirmed, the dialog's choice goes to the window for the next run.
class ReportedDialog final : public ports::PrintDialog {
 public:
  ReportedDialog(platform::QtPrinter& printer, QWindow* over)
      : printer_(printer), dialog_(printer, nullptr, over) {}

  void ShowPrinter(uint32_t flags) override {
    dialog_.ShowPrinter(flags);
    const QPrinter& device = printer_.Device();
    const bool toQueue = device.outputFormat() == QPrinter::NativeFormat;
    Tell(print_helper::Line(print_helper::kChose,
                            {toQueue ? device.printerName() : QString(), device.outputFileName()}));
  }

 private:
  platform::QtPrinter& printer_;
  platform::QtPrintDialog dialog_;
};

// The window shows the message, over itself, once the helper has ended.
class ReportedMessage final : public ports::MessageBox {
 public:
  void Show(const std::string& text, const std::string&) override {
    Tell(print_helper::Line(print_helper::kMessage, {QString::fromStdString(text)}));
  }
};

struct Request {
  int16_t Year = 0;
  ViewOptions Options;
  WId Over = 0;
  QString Printer;
  QString File;
  bool NoServer = false;
};

bool Parse(QStringList arguments, Request& request) {
  if (arguments.size() < 4) return false;
  bool yearOk = false;
  bool modeOk = false;
  const int year = arguments[1].toInt(&yearOk);
  const int mode = arguments[2].toInt(&modeOk);
  if (!yearOk || !modeOk || year < kFirstYear || year > kLastYear || mode < 0 || mode > 2 ||
      (arguments[3] != "0" && arguments[3] != "1")) {
    return false;
  }
  request.Year = static_cast<int16_t>(year);
  request.Options = {static_cast<int16_t>(mode), arguments[3] == "1"};
  for (qsizetype i = 4; i < arguments.size(); ++i) {
    if (arguments[i] == "--saturday-blue") {
      request.Options.SaturdayBlue = true;
      continue;
    }
    if (arguments[i] == "--no-server") {
      request.NoServer = true;
      continue;
    }
    if (i + 1 == arguments.size()) return false;
    const QString& value = arguments[++i];
    if (arguments[i - 1] == "--transient-for") {
      request.Over = static_cast<WId>(value.toULongLong());
    } else if (arguments[i - 1] == "--printer") {
      request.Printer = value;
    } else if (arguments[i - 1] == "--file") {
      request.File = value;
    } else {
      return false;
    }
  }
  return true;
}

int Run(const Request& request) {
  // The window hears from the helper whenever its event loop runs, which
  // it does not while a call into the print system waits.
  QTimer alive;
  QObject::connect(&alive, &QTimer::timeout,
                   [] { Tell(print_helper::Line(print_helper::kAlive)); });
  alive.start(print_helper::kAliveIntervalMs);
  Tell(print_helper::Line(print_helper::kAlive));

  const std::unique_ptr<QWindow> window(request.Over ? QWindow::fromWinId(request.Over) : nullptr);
  // Before the printer, which asks the print system for its queues.
  if (request.NoServer) platform::cups::UseNoServer();
  platform::QtPrinter printer;
  // The last run's choice, as one printer kept for the run would hold it:
  // its file, and its queue as the first choice if it printed to one.
  if (!request.File.isEmpty()) printer.Device().setOutputFileName(request.File);
  if (!request.Printer.isEmpty()) printer.Device().setPrinterName(request.Printer);
  ReportedDialog dialog(printer, window.get());
  ReportedMessage messages;
  PrintYearSheetOn(printer, dialog, messages, request.Year, request.Options);
  return 0;
}

}  // namespace
}  // namespace sovaki::app

int main(int argc, char** argv) {
#ifdef __linux__
  // Nobody else would end a helper whose window has gone.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  sovaki::app::Request request;
  if (!sovaki::app::Parse(arguments, request)) {
    std::fprintf(stderr,
                 "usage: sovaki-print YEAR MODE HOLIDAYS [--saturday-blue] [--no-server] "
                 "[--transient-for WINDOW] [--printer NAME] [--file PATH] (started by the window's "
                 "print command)\n");
    return 2;
  }
  sovaki::platform::InstallFontSubstitutions();
  sovaki::KeepDialogMemoryInProcess();
  // The arguments are the window's, not Qt's: a file or printer name must
  // never be taken for one of Qt's options.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  sovaki::app::SetUpApplicationLook();
  return sovaki::app::Run(request);
}
