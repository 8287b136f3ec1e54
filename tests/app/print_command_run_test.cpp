// The window's print command with stand-ins for the print helper: shell
// scripts that stay silent as a helper waiting on the print system does,
// that keep saying they are alive, that report a failure, or that crash,
// unless they are told to ask no print server.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <functional>
#include <vector>

#include "app/print_command.h"

namespace sovaki::app {
namespace {

using namespace std::chrono_literals;

constexpr char kNoAnswer[] = "印刷サーバーが応答しません。\n\nPDF ファイルへは印刷できます。";

// A helper's body that ends at once, as a helper whose dialog is cancelled
// does, when it is told to ask no print server, and runs `otherwise` if not.
QByteArray UnlessWithoutServer(const QByteArray& otherwise) {
  return "case \" $* \" in *' --no-server '*) echo alive; exit 0;; esac\n" + otherwise;
}

// A window with a shortcut and a button, both counted.
class Owner : public QWidget {
 public:
  Owner() {
    auto* layout = new QVBoxLayout(this);
    button = new QPushButton("next", this);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, [this] { ++clicks; });
    auto* action = new QAction("japanese", this);
    action->setShortcut(Qt::CTRL | Qt::Key_J);
    addAction(action);
    connect(action, &QAction::triggered, [this] { ++shortcuts; });
  }

  // Ctrl+J and a click on the button, as the user would give them.
  void Command() {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : this, Qt::Key_J,
                    Qt::ControlModifier);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  QPushButton* button;
  int clicks = 0;
  int shortcuts = 0;
};

class PrintCommandRunTest : public ::testing::Test {
 protected:
  PrintCommandRunTest() {
    owner_.show();
    owner_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner_));
  }

  // A helper that runs `body` after noting its process id and arguments.
  QString Helper(const QByteArray& body) {
    const QString path = dir_.filePath(QStringLiteral("helper-%1").arg(++helpers_));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho $$ > '" + dir_.filePath("pid").toUtf8() + "'\necho \"$@\" > '" +
               dir_.filePath("arguments").toUtf8() + "'\n" + body + "\n");
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }

  void Start(PrintCommand& command) {
    command.SetOwner(&owner_);
    QObject::connect(&command, &PrintCommand::Ended, [this] { ended_ = true; });
    ended_ = false;
    command.Print(2024, {1, false});
  }

  // The wait once it shows, or nullptr after five seconds. It is shown
  // without a loop of its own, so waiting for it here is safe.
  PrintWait* AwaitedWait() {
    PrintWait* wait = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          wait = owner_.findChild<PrintWait*>();
          return wait && wait->isVisible();
        },
        5000);
    return shown ? wait : nullptr;
  }

  // Runs the event loop until printing has ended, while `steps` act on the
  // modal windows that come up, one each in turn, from a timer that runs
  // inside their loops. A window still open after five seconds is closed
  // and fails the test.
  void EndThrough(std::vector<std::function<bool(QWidget&)>> steps) {
    QTimer timer;
    QElapsedTimer open;
    open.start();
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || qobject_cast<PrintWait*>(modal)) return open.restart(), void();
      if (!steps.empty() && steps.front()(*modal)) {
        steps.erase(steps.begin());
        open.restart();
      } else if (open.elapsed() > 5000) {
        ADD_FAILURE() << "an unexpected " << modal->metaObject()->className() << " stayed open";
        modal->close();
      }
    });
    timer.start(20);
    EXPECT_TRUE(QTest::qWaitFor([this] { return ended_; }, 15000)) << "printing did not end";
    EXPECT_TRUE(steps.empty()) << steps.size() << " windows did not come up";
  }

  template <class Window>
  static std::function<bool(QWidget&)> On(std::function<void(Window&)> act) {
    return [act](QWidget& modal) {
      auto* window = qobject_cast<Window*>(&modal);
      if (window) act(*window);
      return window != nullptr;
    };
  }

  bool HelperRuns() const {
    QFile file(dir_.filePath("pid"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    return kill(file.readAll().trimmed().toInt(), 0) == 0;
  }

  QString Arguments() const {
    QFile file(dir_.filePath("arguments"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().trimmed()) : "";
  }

  // The message over the window, once the helper has gone, closed.
  std::function<bool(QWidget&)> Message(const char* text) {
    return On<QMessageBox>([this, text](QMessageBox& message) {
      EXPECT_EQ(message.text(), QString::fromUtf8(text));
      EXPECT_EQ(message.parentWidget(), &owner_);
      EXPECT_FALSE(HelperRuns());
      message.accept();
    });
  }

  // The message that the print server does not answer, and then the
  // helper's second run for the same sheet, told to ask no print server.
  void EndThroughNoAnswerAndTheRunWithoutServer() {
    EndThrough({Message(kNoAnswer)});
    EXPECT_EQ(Arguments(), "2024 1 0 --no-server");
  }

  QTemporaryDir dir_;
  int helpers_ = 0;
  Owner owner_;
  bool ended_ = false;
};

TEST_F(PrintCommandRunTest, ASilentHelperBlocksTheWindowShowsTheWaitAndIsEndedAtTheDeadline) {
  PrintCommand command(Helper(UnlessWithoutServer("exec sleep 30")), {100ms, 1500ms});
  Start(command);
  owner_.Command();
  PrintWait* wait = AwaitedWait();
  ASSERT_NE(wait, nullptr) << "no wait";
  EXPECT_EQ(wait->parentWidget(), &owner_);
  EXPECT_EQ(wait->findChild<QLabel*>()->text(), QString::fromUtf8("プリンターを確認しています…"));
  EXPECT_EQ(wait->findChild<QPushButton*>()->text(), QString::fromUtf8("キャンセル"));
  owner_.Command();
  EXPECT_EQ(owner_.shortcuts, 0);
  EXPECT_EQ(owner_.clicks, 0);
  EndThroughNoAnswerAndTheRunWithoutServer();
  owner_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
  owner_.Command();
  EXPECT_EQ(owner_.shortcuts, 1);
  EXPECT_EQ(owner_.clicks, 1);
}

TEST_F(PrintCommandRunTest, CancelOnTheWaitEndsTheHelperAtOnce) {
  PrintCommand command(Helper(UnlessWithoutServer("exec sleep 30")), {100ms, 60s});
  Start(command);
  PrintWait* wait = AwaitedWait();
  ASSERT_NE(wait, nullptr) << "no wait";
  wait->findChild<QPushButton*>()->click();
  EndThroughNoAnswerAndTheRunWithoutServer();
}

TEST_F(PrintCommandRunTest, AHelperThatCrashesOrFailsIsTriedAgainWithoutTheServer) {
  for (const QByteArray& body : {QByteArray("kill -SEGV $$"), QByteArray("exit 1")}) {
    PrintCommand command(Helper(UnlessWithoutServer(body)), {100ms, 60s});
    Start(command);
    EndThroughNoAnswerAndTheRunWithoutServer();
  }
}

TEST_F(PrintCommandRunTest, AMissingHelperOrAFailingSecondRunSaysTheSheetWasNotPrinted) {
  constexpr char kNoHelper[] = "印刷プログラム sovaki-print を起動できません。";
  const struct {
    QString Helper;
    bool TriedAgain;
    const char* Reason;
  } kCases[] = {
      {dir_.filePath("none"), false, kNoHelper},
      {Helper("rm -f \"$0\"; exit 1"), true, kNoHelper},
      {Helper("kill -SEGV $$"), true, "印刷プログラムが異常終了しました。"},
  };
  for (const auto& c : kCases) {
    PrintCommand command(c.Helper, {100ms, 1000ms});
    Start(command);
    const QByteArray notPrinted = QByteArray("印刷できませんでした。\n\n") + c.Reason;
    if (c.TriedAgain) {
      EndThrough({Message(kNoAnswer), Message(notPrinted.constData())});
    } else {
      EndThrough({Message(notPrinted.constData())});
    }
  }
}

TEST_F(PrintCommandRunTest, TheRunWithoutTheServerHasNoDeadlineButTheWaitEndsIt) {
  PrintCommand command(Helper("exec sleep 30"), {100ms, 300ms});
  Start(command);
  // Once the second run has been silent for several deadlines, Cancel.
  QElapsedTimer silent;
  bool cancelled = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* wait = owner_.findChild<PrintWait*>();
    if (cancelled || !Arguments().endsWith("--no-server") || !wait || !wait->isVisible()) return;
    if (!silent.isValid()) silent.start();
    if (silent.elapsed() < 1500) return;
    EXPECT_TRUE(HelperRuns());
    cancelled = true;
    wait->findChild<QPushButton*>()->click();
  });
  look.start(20);
  EndThrough(
      {Message(kNoAnswer), Message("印刷できませんでした。\n\n印刷プログラムが応答しません。")});
  EXPECT_TRUE(cancelled);
}

TEST_F(PrintCommandRunTest, AHelperThatAnswersShowsNoWaitAndItsMessageComesOverTheWindow) {
  // Alive for a second, as a helper in its dialog is; then the dialog's
  // choice, and the reason the sheet was not printed.
  PrintCommand command(Helper("for i in 1 2 3 4 5 6 7 8 9 10; do echo alive; sleep 0.1; done\n"
                              "echo chose Office /tmp/a%20b.pdf\n"
                              "echo message Disk%20full.\n"),
                       {400ms, 60s});
  Start(command);
  bool waitShown = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    const auto* wait = owner_.findChild<PrintWait*>();
    waitShown = waitShown || (wait && wait->isVisible());
  });
  look.start(20);
  EndThrough({On<QMessageBox>([this](QMessageBox& message) {
    EXPECT_EQ(message.text(), "Disk full.");
    EXPECT_EQ(message.parentWidget(), &owner_);
    message.accept();
  })});
  EXPECT_FALSE(waitShown);
  EXPECT_EQ(Arguments().left(8), "2024 1 0");

  // The next run's dialog starts from that choice.
  QObject::disconnect(&command, &PrintCommand::Ended, nullptr, nullptr);
  command.Print(2025, {2, true});
  EXPECT_TRUE(QTest::qWaitFor([this] { return Arguments().startsWith("2025 2 1"); }, 5000));
  EXPECT_TRUE(Arguments().endsWith("--printer Office --file /tmp/a b.pdf"))
      << Arguments().toStdString();
}

TEST_F(PrintCommandRunTest, TheRunWithoutTheServerNamesNoQueueButKeepsTheFile) {
  // Confirms a queue and a file, then stalls once it is to print on that
  // queue.
  PrintCommand command(
      Helper(UnlessWithoutServer("case \" $* \" in *' --printer '*) exec sleep 30;; esac\n"
                                 "echo chose Office /tmp/a%20b.pdf\n")),
      {100ms, 1000ms});
  Start(command);
  EndThrough({});
  ended_ = false;
  command.Print(2025, {2, true});
  EndThrough({Message(kNoAnswer)});
  EXPECT_EQ(Arguments(), "2025 2 1 --no-server --file /tmp/a b.pdf");
}

}  // namespace
}  // namespace sovaki::app
