// The window's print command on Qt's printer and print dialog, made here
// because app/ is the one place that binds the sheet to a real printer.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "calendar/view_options.h"
#include "platform/qt/print_server_gate.h"
#include "platform/qt/qt_printer.h"

namespace sovaki::app {

// The year sheet of `year`, with the print dialog and the message of a failed
// print owned by `owner`. Keep one printer for the whole run: the dialog then
// reopens on the printer and the file last chosen.
void PrintYearSheetFromWindow(platform::QtPrinter& printer, QWidget* owner, int16_t year,
                              const ViewOptions& options);

// The print command as the window runs it: the print server is asked first
// (the window goes on meanwhile); then the dialog opens, or, if the server
// does not answer, a message says so and the dialog opens without the
// server's queues, so that the sheet can still go to a PDF file.
class PrintCommand {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void Print(int16_t year, const ViewOptions& options);

 private:
  QPointer<QWidget> owner_;
  platform::PrintServerGate gate_;
  // Made at the first print: the printer loads the print system, which a
  // run that never prints need not pay for in start-up time and memory.
  std::unique_ptr<platform::QtPrinter> printer_;
};

}  // namespace sovaki::app
