#include "app/print_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <utility>

#include "app/print_helper_protocol.h"
#include "platform/qt/qt_message_box.h"
#include "printing/year_sheet.h"

namespace sovaki::app {
namespace {

constexpr char kNoAnswer[] = "印刷サーバーが応答しません。\n\nPDF ファイルへは印刷できます。";
// Why the sheet was not printed when the helper could not print it at all.
constexpr char kNoHelper[] = "印刷プログラム sovaki-print を起動できません。";
constexpr char kHelperSilent[] = "印刷プログラムが応答しません。";
constexpr char kHelperFailed[] = "印刷プログラムが異常終了しました。";
constexpr auto kWatchInterval = std::chrono::milliseconds(50);

}  // namespace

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
  // Without the server no queue can be named.
  if (withoutServer_) {
    arguments << QStringLiteral("--no-server");
  } else if (!lastPrinter_.isEmpty()) {
    arguments << QStringLiteral("--printer") << lastPrinter_;
  }
  if (!lastFile_.isEmpty()) arguments << QStringLiteral("--file") << lastFile_;
  return arguments;
}

void PrintCommand::Print(int16_t year, const ViewOptions& options) {
  if (printing_) return;
  printing_ = true;
  sheet_ = {year, options};
  StartHelper(false);
}

void PrintCommand::StartHelper(bool withoutServer) {
  withoutServer_ = withoutServer;
  message_.clear();

  wait_ = new PrintWait(owner_);
  connect(wait_, &QDialog::rejected, this, [this] { GiveUp(kHelperSilent); });
  // Before anything else: a key already queued behind this command must
  // find the window blocked.
  block_ = std::make_unique<InputBlock>(owner_, wait_);

  helper_ = new QProcess(this);
  helper_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(helper_, &QProcess::readyReadStandardOutput, this, &PrintCommand::Hear);
  connect(helper_, &QProcess::finished, this, &PrintCommand::HelperEnded);
  connect(helper_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // A program that cannot be started would not start for a second run.
    if (error == QProcess::FailedToStart) {
      EndHelper([this] { Say(QString::fromUtf8(printing::kNotPrinted) + kNoHelper); });
    }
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
  // Turned away from the server, the helper has nothing to wait on; if it is
  // slow all the same (a machine under load), the wait lets the user give up.
  if (!withoutServer_ && silence >= timing_.Deadline) {
    GiveUp(kHelperSilent);
  } else if (silence >= timing_.Wait && wait_ && !wait_->isVisible()) {
    wait_->show();
  }
}

void PrintCommand::HelperEnded(int exitCode, QProcess::ExitStatus status) {
  Hear();
  if (status != QProcess::NormalExit || exitCode != 0) {
    GiveUp(kHelperFailed);
    return;
  }
  EndHelper([this] {
    if (!message_.isEmpty()) Say(message_);
  });
}

void PrintCommand::GiveUp(const char* reason) {
  if (!helper_) return;
  if (withoutServer_) {
    EndHelper([this, reason] { Say(QString::fromUtf8(printing::kNotPrinted) + reason); });
    return;
  }
  // A helper that stalls or fails is most likely held up in the print
  // system; without the server it cannot be.
  EndHelper([this] {
    Say(kNoAnswer);
    StartHelper(true);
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
  // follow run their loops once those have returned. A second run that
  // cannot start may end inside `then` (on Windows QProcess says so before
  // start() returns); printing then ends after that end.
  ++endings_;
  QTimer::singleShot(0, this, [this, then = std::move(then)] {
    then();
    if (--endings_ > 0 || helper_) return;
    printing_ = false;
    emit Ended();
  });
}

void PrintCommand::Say(const QString& text) {
  platform::QtMessageBox(owner_).Show(text.toStdString(), "Sovaki");
}

}  // namespace sovaki::app
