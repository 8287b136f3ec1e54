// Programs found on the search path and started, as Windows names and runs
// them: folders separated by semicolons, programs by their extension.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/qt/qt_file_system.h"
#include "platform/qt/qt_program_starter.h"

namespace sovaki::platform {
namespace {

TEST(QtProgramStarterWindowsTest, StartsAProgramByItsPath) {
  // A bare name, to which the search has to add the extension; the starter then gets the path that
  // was found. An empty result ends the test here, before anything is started.
  const std::string program = QtFileSystem().FindProgram("hostname");
  ASSERT_FALSE(program.empty());
  EXPECT_NO_THROW(QtProgramStarter().Start(program));
}

TEST(QtFileSystemTest, FindProgramSearchesTheFoldersOfThePath) {
  QTemporaryDir dir;
  const QDir root(dir.path());
  for (const char* folder : {"good", "plain"}) ASSERT_TRUE(root.mkdir(folder));
  // Both files are empty and share the stem "tool", so only the extension can tell the program
  // from the text file.
  for (const char* file : {"good/tool.exe", "plain/tool.txt"}) {
    QFile created(root.filePath(file));
    ASSERT_TRUE(created.open(QIODevice::WriteOnly));
  }
  auto in = [&root](const char* relative) {
    return QDir::toNativeSeparators(root.filePath(relative)).toStdString();
  };
  const struct {
    const char* name;
    std::string searchPath;
    std::string found;
  } kCases[] = {
      {"folder holding the program", in("good"), in("good")},
      {"missing folder first", in("missing") + ";" + in("good"), in("good")},
      {"empty entries", ";" + in("good") + ";", in("good")},
      {"a file of that name that is no program", in("plain"), ""},
      {"no search path", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string found = QtFileSystem(c.searchPath).FindProgram("tool");
    // Emptiness is compared for each case, the path only where one is expected. The found path may
    // use either slash, so it is brought to backslashes first: for the first case, the "good"
    // folder followed by "\tool.exe".
    EXPECT_EQ(found.empty(), c.found.empty()) << found;
    if (!c.found.empty()) {
      EXPECT_EQ(QDir::toNativeSeparators(QString::fromStdString(found)).toStdString(),
                c.found + "\\tool.exe");
    }
  }
  // Without an argument the search uses the default path, where Windows keeps cmd.
  EXPECT_NE(QtFileSystem().FindProgram("cmd"), "");
  EXPECT_EQ(QtFileSystem().FindProgram("sovaki-no-such-program"), "");
}

}  // namespace
}  // namespace sovaki::platform
