/*
 * Runs the Qt message box, program starter and file system for real: a modal box on a shown
 * window, started processes, and files in temporary directories. The box is looked at by a second
 * function while it is up, and the results are checked after it has closed. The starter and file
 * system tests need the programs true and sh on the search path.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <string>

#include "tests/support/modal.h"
#include "toolkit/error.h"
#include "toolkit/qt/qt_file_system.h"
#include "toolkit/qt/qt_message_box.h"
#include "toolkit/qt/qt_program_starter.h"

namespace sovaki::toolkit {
namespace {

TEST(QtMessageBoxTest, ShowsTextAndTitleWithOnlyAnOkButtonAndNoIcon) {
  QWidget parent;
  parent.show();
  // Holds copies, so that nothing is read from the box after it has closed. The start values of
  // icon, hasIconPixmap and modal are the opposite of what is expected, so a field that was not
  // filled in fails the test.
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
        // Comes last, since the click closes the box and lets Show return.
        shown.button(QMessageBox::Ok)->click();
      });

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

  // Deletes the directory and what is in it when the test ends.
  QTemporaryDir dir_;
};

TEST_F(QtProgramStarterTest, StartsAProgramByItsPath) {
  // Looked up rather than written out, because the folder that holds the program differs between
  // systems.
  const std::string program = QtFileSystem().FindProgram("true");
  ASSERT_FALSE(program.empty());
  EXPECT_NO_THROW(QtProgramStarter().Start(program));
}

TEST_F(QtProgramStarterTest, PathThatNamesNoProgramFails) {
  const std::string plainFile = InTemp("plain.txt");
  QFile file(QString::fromStdString(plainFile));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // An empty path, a missing file, a folder, and a file that exists but has no right to be
  // executed: all must give the same error number.
  const std::string kCases[] = {"", InTemp("missing"), dir_.path().toStdString(), plainFile};
  for (const std::string& path : kCases) {
    SCOPED_TRACE(path);
    // EXPECT_THROW could not look at the number. ADD_FAILURE notes a start that should have failed
    // and lets the other paths be tried.
    try {
      QtProgramStarter().Start(path);
      ADD_FAILURE() << "started";
    } catch (const Error& error) {
      EXPECT_EQ(error.Number(), kFileNotFound);
    }
  }
}

// A shell would run the command after the semicolon and create the marker.
TEST_F(QtProgramStarterTest, PathIsNotGivenToAShell) {
  const std::string marker = InTemp("marker");
  // The whole text is taken as the path of one program, and there is none of that name.
  EXPECT_THROW(QtProgramStarter().Start("true; touch " + marker), Error);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(marker)));
}

TEST(QtFileSystemTest, FileExistsOnlyForFiles) {
  QTemporaryDir dir;
  const QString file = dir.filePath("MSINFO32.EXE");
  QFile created(file);
  ASSERT_TRUE(created.open(QIODevice::WriteOnly));
  created.close();
  // A folder is there on disk too, yet must not count as a file.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));

  const QtFileSystem files;
  EXPECT_TRUE(files.FileExists(file.toStdString()));
  EXPECT_FALSE(files.FileExists(dir.filePath("folder").toStdString()));
  EXPECT_FALSE(files.FileExists(dir.filePath("missing").toStdString()));
}

TEST(QtFileSystemTest, FindProgramSearchesThePath) {
  const QtFileSystem files;
  const std::string shell = files.FindProgram("sh");
  // Where sh lies depends on the system, so only the form of the path and the right to execute it
  // are checked.
  EXPECT_TRUE(QFileInfo(QString::fromStdString(shell)).isAbsolute()) << shell;
  EXPECT_TRUE(QFileInfo(QString::fromStdString(shell)).isExecutable()) << shell;
  // A name that is not found gives an empty string, not an error.
  EXPECT_EQ(files.FindProgram("sovaki-no-such-program"), "");
}

}  // namespace
}  // namespace sovaki::toolkit
