// The window's print command, which prints through the print helper so that
// neither the print system nor Qt PrintSupport is ever loaded into the
// window's process.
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

namespace sovaki::app {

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
// seconds, or the user gives up, or it fails, the helper is ended and a
// message says that the print server does not answer; then a second run of
// the helper, turned away from the print server, shows the dialog, so that
// the sheet can still go to a PDF file; that run has no deadline, only the
// wait. A helper that cannot be started, or a second run that fails or is
// given up as well, ends in the message that the sheet was not printed.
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
  // A run of the helper, turned away from the print server or not.
  void StartHelper(bool withoutServer);
  void Hear();
  void Watch();
  void HelperEnded(int exitCode, QProcess::ExitStatus status);
  // The run failed for `reason`: the first one is followed by the second.
  void GiveUp(const char* reason);
  // Ends the helper's run; `then` runs once the window's own event loop
  // has taken over again, and printing ends after it unless it started
  // another run.
  void EndHelper(std::function<void()> then);
  void Say(const QString& text);

  const QString helperProgram_;
  const PrintHelperTiming timing_;
  QPointer<QWidget> owner_;
  bool printing_ = false;
  bool withoutServer_ = false;
  // Ends of runs whose `then` has yet to run.
  int endings_ = 0;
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
};

}  // namespace sovaki::app
