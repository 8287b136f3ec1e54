#include "app/print_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <utility>

#include "app/print_helper_protocol.h"
#include "platform/qt/cups_client.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_dialog.h"
#include "printing/year_sheet.h"

namespace sovaki::app {
namespace {

constexpr char kNoAnswer[] = "印刷サーバーが応答しません。\n\nPDF ファイルへは印刷できます。";
constexpr auto kWatchInterval = std::chrono::milliseconds(50);

}  // namespace

void PrintYearSheetOn(platform::QtPrinter& printer, ports::PrintDialog& dialog,
                      ports::MessageBox& messageBox, int16_t year, const ViewOptions& options) {
  // The job's title, and the name the dialog offers for a PDF file.
  printer.Device().setDocName(QStringLiteral("Sovaki-%1").arg(year));
  printing::PrintYearSheet(dialog, printer, messageBox, year, options);
}

void PrintYearSheetFromWindow(platform::QtPrinter& printer, QWidget* owner, int16_t year,
                              const ViewOptions& options) {
  platform::QtPrintDialog dialog(printer, owner);
  platform::QtMessageBox messageBox(owner);
  PrintYearSheetOn(printer, dialog, messageBox, year, options);
}

PrintCommand::PrintCommand(QString helper, PrintHelperTiming timing)
    : helperProgram_(std::move(helper)), timing_(timing) {
  watch_.setInterval(kWatchInterval);
  connect(&watch_, &QTimer::timeout, this, &PrintCommand::Watch);
}

PrintCommand::~PrintCommand() {
  // A helper still running ends with the window: its dialog belongs to it.
  if (helper_) {
    helper_->disconnect(this);
    helper_->kill();
    helper_->waitForFinished();
  }
}

QString PrintCommand::InstalledHelper() {
  const QString folder = QCoreApplication::applicationDirPath();
  // Beside the program in the build tree (and on Windows), in libexec once
  // installed.
#ifdef Q_OS_WIN
  const QString besides = folder + QStringLiteral("/sovaki-print.exe");
#else
  const QString besides = folder + QStringLiteral("/sovaki-print");
#endif
  if (QFileInfo(besides).isExecutable()) return besides;
  return folder + QStringLiteral("/" SOVAKI_PRINT_HELPER_FROM_BINDIR);
}

QStringList PrintCommand::HelperArguments() const {
  QStringList arguments{QString::number(sheet_.Year), QString::number(sheet_.Options.WeekdayMode),
                        sheet_.Options.ShowHolidays ? QStringLiteral("1") : QStringLiteral("0")};
  if (sheet_.Options.SaturdayBlue) arguments << QStringLiteral("--saturday-blue");
  // The dialog stands over the window as its own would. Only X11 lets a
  // window of another process be named for that.
  if (owner_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
    arguments << QStringLiteral("--transient-for") << QString::number(owner_->window()->winId());
  }
  if (!lastPrinter_.isEmpty()) arguments << QStringLiteral("--printer") << lastPrinter_;
  if (!lastFile_.isEmpty()) arguments << QStringLiteral("--file") << lastFile_;
  return arguments;
}

void PrintCommand::Print(int16_t year, const ViewOptions& options) {
  if (printing_) return;
  printing_ = true;
  sheet_ = {year, options};
  message_.clear();

  wait_ = new PrintWait(owner_);
  connect(wait_, &QDialog::rejected, this, &PrintCommand::GiveUp);
  // Before anything else: a key already queued behind this command must
  // find the window blocked.
  block_ = std::make_unique<InputBlock>(owner_, wait_);

  helper_ = new QProcess(this);
  helper_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(helper_, &QProcess::readyReadStandardOutput, this, &PrintCommand::Hear);
  connect(helper_, &QProcess::finished, this, &PrintCommand::HelperEnded);
  connect(helper_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) GiveUp();
  });
  sinceHeard_.start();
  watch_.start();
  helper_->start(helperProgram_, HelperArguments(), QIODevice::ReadOnly);
}

void PrintCommand::Hear() {
  while (helper_ && helper_->canReadLine()) {
    const print_helper::Said said = print_helper::Read(helper_->readLine());
    sinceHeard_.start();
    if (said.Word == print_helper::kChose && said.Values.size() == 2) {
      lastPrinter_ = said.Values[0];
      lastFile_ = said.Values[1];
    } else if (said.Word == print_helper::kMessage && said.Values.size() == 1) {
      message_ = said.Values[0];
    }
  }
  if (wait_ && wait_->isVisible()) wait_->hide();
}

void PrintCommand::Watch() {
  const auto silence = std::chrono::milliseconds(sinceHeard_.elapsed());
  if (silence >= timing_.Deadline) {
    GiveUp();
  } else if (silence >= timing_.Wait && wait_ && !wait_->isVisible()) {
    wait_->show();
  }
}

void PrintCommand::HelperEnded(int exitCode, QProcess::ExitStatus status) {
  Hear();
  if (status != QProcess::NormalExit || exitCode != 0) {
    GiveUp();
    return;
  }
  EndHelper([this] {
    if (!message_.isEmpty()) platform::QtMessageBox(owner_).Show(message_.toStdString(), "Sovaki");
  });
}

void PrintCommand::GiveUp() {
  if (!helper_) return;
  EndHelper([this] {
    platform::QtMessageBox(owner_).Show(kNoAnswer, "Sovaki");
    PrintWithoutServer();
  });
}

void PrintCommand::EndHelper(std::function<void()> then) {
  watch_.stop();
  helper_->disconnect(this);
  if (helper_->state() == QProcess::NotRunning) {
    helper_->deleteLater();
  } else {
    // Killed, not asked: a helper waiting on the print system would not
    // hear. Its process object goes once the process has.
    connect(helper_, &QProcess::finished, helper_, &QObject::deleteLater);
    helper_->kill();
  }
  helper_ = nullptr;
  block_.reset();
  if (wait_) {
    wait_->disconnect(this);
    wait_->hide();
    wait_->deleteLater();
  }
  // Called from the helper's or the wait's own signals: the dialogs that
  // follow run their loops once those have returned.
  QTimer::singleShot(0, this, [this, then = std::move(then)] {
    then();
    printing_ = false;
    emit Ended();
  });
}

void PrintCommand::PrintWithoutServer() {
  if (!printer_) {
    // This thread asks no print server from now on, so the printer, its
    // dialog and the job never wait on one.
    platform::cups::UseNoServer();
    printer_ = std::make_unique<platform::QtPrinter>();
  }
  if (!lastFile_.isEmpty()) printer_->Device().setOutputFileName(lastFile_);
  PrintYearSheetFromWindow(*printer_, owner_, sheet_.Year, sheet_.Options);
  lastFile_ = printer_->Device().outputFileName();
}

}  // namespace sovaki::app
