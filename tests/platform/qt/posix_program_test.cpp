// Programs found on the search path and started, as a POSIX system names
// and runs them: by bytes, through absolute folders alone, never a shell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/qt_file_system.h"
#include "platform/qt/qt_program_starter.h"

namespace sovaki::platform {
namespace {

namespace fs = std::filesystem;

TEST(QtProgramStarterPosixTest, StartsAProgramByItsPath) {
  const std::string program = QtFileSystem().FindProgram("true");
  ASSERT_FALSE(program.empty());
  EXPECT_NO_THROW(QtProgramStarter().Start(program));
}

TEST(QtFileSystemTest, FindProgramSearchesTheProcessPath) {
  const QtFileSystem files;
  const std::string shell = files.FindProgram("sh");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(shell)).isAbsolute()) << shell;
  EXPECT_TRUE(QFileInfo(QString::fromStdString(shell)).isExecutable()) << shell;
  EXPECT_EQ(files.FindProgram("sovaki-no-such-program"), "");
}

// Real folders in a temporary folder, which is also the current folder: a
// program "tool" lies in some of them, in others a thing of that name that
// is no program.
class SearchPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString();
    for (const char* folder : {"good", "lat\xe9n", "plain", "named/tool", "loop", "rel"}) {
      fs::create_directories(In(folder));
    }
    for (const char* program : {"good/tool", "lat\xe9n/tool", "rel/tool", "tool"}) {
      WriteScript(In(program));
    }
    WriteScript(In("plain/tool"));
    fs::permissions(In("plain/tool"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(In("loop/other"), In("loop/tool"));
    fs::create_symlink(In("loop/tool"), In("loop/other"));
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  std::string In(const std::string& relative) const { return root_ + "/" + relative; }

  // A program that leaves a file beside itself, named after it, when run.
  static void WriteScript(const std::string& path) {
    std::ofstream(path) << "#!/bin/sh\ntouch \"$0.ran\"\n";
    fs::permissions(path, fs::perms::owner_all);
  }

  QTemporaryDir dir_;
  std::string root_;
  QString previous_;
};

TEST_F(SearchPathTest, FindsOnlyExecutableFilesInAbsoluteFolders) {
  const struct {
    const char* name;
    std::string searchPath;
    std::string found;
  } kCases[] = {
      {"absolute folder", In("good"), In("good/tool")},
      {"folder written with a slash at its end", In("good") + "/", In("good/tool")},
      {"folder name not valid UTF-8", In("lat\xe9n"), In("lat\xe9n/tool")},
      {"empty entry (the current folder)", ":" + In("plain"), ""},
      {"empty entry at the end", In("plain") + ":", ""},
      {"the current folder", ".", ""},
      {"relative folder", "rel", ""},
      {"relative folder, then an absolute one", "rel:.:" + In("good"), In("good/tool")},
      {"folder named like the tool", In("named") + ":" + In("good"), In("good/tool")},
      {"file not executable", In("plain") + ":" + In("good"), In("good/tool")},
      {"loop of links", In("loop") + ":" + In("good"), In("good/tool")},
      {"missing folder", In("missing") + ":" + In("lat\xe9n"), In("lat\xe9n/tool")},
      {"no search path", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QtFileSystem(c.searchPath).FindProgram("tool"), c.found);
  }
  EXPECT_EQ(QtFileSystem(root_).FindProgram("good/tool"), "");  // a name, not a path
}

TEST_F(SearchPathTest, ProgramInAFolderNamedInOtherBytesThanUtf8Starts) {
  const std::string program = QtFileSystem(In("lat\xe9n")).FindProgram("tool");
  ASSERT_EQ(program, In("lat\xe9n/tool"));
  QtProgramStarter().Start(program);
  const std::string marker = program + ".ran";
  for (int i = 0; i < 100 && !fs::exists(marker); ++i) QTest::qWait(50);
  EXPECT_TRUE(fs::exists(marker));
}

}  // namespace
}  // namespace sovaki::platform
