/*
 * Checks the message box, program starter and file system services against real Qt windows and
 * real files. The message box is inspected and answered from a callback while it is open, since
 * Show blocks until then. The other tests build files and folders in a temporary folder and look
 * at the error raised, the marker file left behind or the value returned.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform/qt/qt_file_system.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_program_starter.h"
#include "ports/error.h"
#include "tests/support/modal.h"

namespace sovaki::platform {
namespace {

TEST(QtMessageBoxTest, ShowsTextAndTitleWithOnlyAnOkButtonAndNoIcon) {
  QWidget parent;
  parent.show();
  // The fields start with values that differ from the expected ones, so a property the callback
  // failed to record cannot pass by accident.
  struct {
    bool seen = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool hasIconPixmap = true;
    QList<QMessageBox::StandardButton> buttons;
    QWidget* parent = nullptr;
    bool modal = false;
  } box;
  sovaki::testing::WhileModal<QMessageBox>(
      [&parent] { QtMessageBox(&parent).Show("現時点ではｼｽﾃﾑ情報を使用できません", "Sovaki"); },
      [&box](QMessageBox& shown) {
        box.seen = true;
        box.text = shown.text();
        box.title = shown.windowTitle();
        box.icon = shown.icon();
        box.hasIconPixmap = !shown.iconPixmap().isNull();
        for (QAbstractButton* button : shown.buttons()) box.buttons << shown.standardButton(button);
        box.parent = shown.parentWidget();
        box.modal = shown.isModal();
        // Clicking OK ends the modal loop, which lets Show return.
        shown.button(QMessageBox::Ok)->click();
      });

  // Stops here if no box appeared, as the recorded values would mean nothing.
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.text, QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません"));
  EXPECT_EQ(box.title, "Sovaki");
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_FALSE(box.hasIconPixmap);
  EXPECT_EQ(box.buttons, QList{QMessageBox::Ok});
  EXPECT_EQ(box.parent, &parent);
  EXPECT_TRUE(box.modal);
}

class QtProgramStarterTest : public ::testing::Test {
 protected:
  std::string InTemp(const char* name) const { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
};

TEST_F(QtProgramStarterTest, PathThatNamesNoProgramFails) {
  const std::string plainFile = InTemp("plain.txt");
  QFile file(QString::fromStdString(plainFile));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // Four ways to name no program: an empty path, nothing at the path, a folder, and a file that is
  // neither executable nor a program.
  const std::string kCases[] = {"", InTemp("missing"), dir_.path().toStdString(), plainFile};
  for (const std::string& path : kCases) {
    SCOPED_TRACE(path);
    try {
      QtProgramStarter().Start(path);
      // Reached only when Start raised nothing; the loop still goes on to the remaining paths.
      ADD_FAILURE() << "started";
    } catch (const ports::Error& error) {
      EXPECT_EQ(error.Number(), ports::kFileNotFound);
    }
  }
}

// A shell would run the command after the semicolon and create the marker.
TEST_F(QtProgramStarterTest, PathIsNotGivenToAShell) {
  const std::string marker = InTemp("marker");
  // The whole string counts as one path, "true; touch " and the marker's path included, and no
  // such file exists, so Start must throw.
  EXPECT_THROW(QtProgramStarter().Start("true; touch " + marker), ports::Error);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(marker)));
}

TEST(QtFileSystemTest, FileExistsOnlyForFiles) {
  QTemporaryDir dir;
  const QString file = dir.filePath("MSINFO32.EXE");
  QFile created(file);
  ASSERT_TRUE(created.open(QIODevice::WriteOnly));
  created.close();
  // A folder exists on disk too, so this tells a check for files from a check for mere existence.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

  const QtFileSystem files;
  EXPECT_TRUE(files.FileExists(file.toStdString()));
  EXPECT_FALSE(files.FileExists(dir.filePath("folder").toStdString()));
  EXPECT_FALSE(files.FileExists(dir.filePath("missing").toStdString()));
}

}  // namespace
}  // namespace sovaki::platform
