// The window's print command on Qt's printer and print dialog, made here
// because app/ is the one place that binds the sheet to a real printer.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/input_block.h"
#include "app/print_wait.h"
#include "calendar/view_options.h"
#include "platform/qt/qt_printer.h"
#include "ports/message_box.h"
#include "ports/print_dialog.h"

namespace sovaki::app {

// The year sheet of `year` on `printer` through `dialog`, with the job named
// for the year; a failure after the dialog goes to `messageBox`.
void PrintYearSheetOn(platform::QtPrinter& printer, ports::PrintDialog& dialog,
                      ports::MessageBox& messageBox, int16_t year, const ViewOptions& options);

// The same with Qt's print dialog and message box owned by `owner`. Keep one
// printer for the whole run: the dialog then reopens on the printer and the
// file last chosen.
void PrintYearSheetFromWindow(platform::QtPrinter& printer, QWidget* owner, int16_t year,
                              const ViewOptions& options);

// How long the print helper may stay silent, that is, wait on the print
// system.
struct PrintHelperTiming {
  // Until the wait shows.
  std::chrono::milliseconds Wait{500};
  // Until the attempt ends.
  std::chrono::milliseconds Deadline{3000};
};

// The print command as the window runs it. Any call into the print system
// may wait for minutes, so none is made on the window's thread: the print
// helper, a program of its own, finds the printers, shows the print dialog
// over the window and prints. From the command until printing has ended the
// window takes no command but repaints; while the helper is asking the
// print system, a wait says so. If it gives no sign of life for a few
// seconds, or the user gives up, the helper is ended and a message says that
// the print server does not answer; then the dialog opens in the window's
// own process, turned away from the print server, so that the sheet can
// still go to a PDF file.
class PrintCommand final : public QObject {
  Q_OBJECT

 public:
  // `helper` is the print helper's program; by default the one installed
  // with the window's program.
  explicit PrintCommand(QString helper = InstalledHelper(), PrintHelperTiming timing = {});
  ~PrintCommand() override;

  void SetOwner(QWidget* owner) { owner_ = owner; }

  // The sheet with the year and options the window shows as the command is
  // given; they cannot change before printing ends, since the window takes
  // no command meanwhile. A command given while printing runs is dropped.
  void Print(int16_t year, const ViewOptions& options);

  static QString InstalledHelper();

 signals:
  // Printing has ended and the window takes commands again.
  void Ended();

 private:
  struct Sheet {
    int16_t Year = 0;
    ViewOptions Options;
  };

  QStringList HelperArguments() const;
  void Hear();
  void Watch();
  void HelperEnded(int exitCode, QProcess::ExitStatus status);
  void GiveUp();
  // Ends the helper's part; `then` runs once the window's own event loop
  // has taken over again, and printing ends after it.
  void EndHelper(std::function<void()> then);
  void PrintWithoutServer();

  const QString helperProgram_;
  const PrintHelperTiming timing_;
  QPointer<QWidget> owner_;
  bool printing_ = false;
  Sheet sheet_;
  QProcess* helper_ = nullptr;
  QPointer<PrintWait> wait_;
  std::unique_ptr<InputBlock> block_;
  QTimer watch_;
  QElapsedTimer sinceHeard_;
  QString message_;
  // What the last confirmed dialog chose, for the next one.
  QString lastPrinter_;
  QString lastFile_;
  // Made at the first print without the server: the printer loads the print
  // system, which a run that never needs it should not pay for.
  std::unique_ptr<platform::QtPrinter> printer_;
};

}  // namespace sovaki::app
