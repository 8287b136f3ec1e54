// The window's print command on Qt's printer and print dialog, made here
// because app/ is the one place that binds the sheet to a real printer.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "toolkit/qt/print_server_probe.h"
#include "toolkit/qt/qt_printer.h"

namespace sovaki::printing {

// The year sheet of `year`, with the print dialog and the message of a failed
// print owned by `owner`. Keep one printer for the whole run: the dialog then
// reopens on the printer and the file last chosen.
void PrintYearSheetFromWindow(toolkit::QtPrinter& printer, QWidget* owner, int16_t year,
                              int16_t weekdayMode, bool showHolidays = false);

// The print command as the window runs it. The print server is asked first,
// off the window's thread and with a deadline, and the window goes on
// meanwhile; then the dialog opens, or, if the server does not answer, a
// message says so and the dialog opens without the server's queues, so that
// the sheet can still go to a PDF file.
class PrintCommand {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }

  // A request made while the server is still being asked is dropped: the
  // dialog it waits for is coming.
  void Print(int16_t year, int16_t weekdayMode, bool showHolidays);

 private:
  void AwaitAnswer(int16_t year, int16_t weekdayMode, bool showHolidays);
  // Opens the dialog, once the server's answer is known.
  void Continue(toolkit::PrintServerAnswer answer, int16_t year, int16_t weekdayMode,
                bool showHolidays);

  QPointer<QWidget> owner_;
  // Made at the first print: the printer loads the print system, which a
  // run that never prints need not pay for in start-up time and memory.
  std::unique_ptr<toolkit::QtPrinter> printer_;
  bool waiting_ = false;
  bool serverBypassed_ = false;
  // Owns the wait's timer, which ends with the command.
  QObject timers_;
};

}  // namespace sovaki::printing
