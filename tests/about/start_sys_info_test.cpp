/*
 * Follows StartSysInfo through its choices: the path value, then the folder value with the tool's
 * file name added, then, where kTriesPrograms holds, programs on the search path, and last the
 * message. Each test arranges a Launch, calls Run and looks at what the starter and the message
 * box recorded. A folder without the file, or a path value with no end, leads to the message even
 * if a later choice would have worked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about/sys_info.h"
#include "tests/about/fake_registry.h"
#include "tests/about/fake_services.h"

namespace sovaki {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Only a system without a registry tries well-known programs on the
// search path; Windows names its tool in the registry alone.
#ifdef _WIN32
constexpr bool kTriesPrograms = false;
#else
constexpr bool kTriesPrograms = true;
#endif

constexpr char kPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kToolPath[] =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
// The folder from SetToolFolder joined to the file name. The fake file system compares exact
// strings, so the capitals matter.
constexpr char kToolInFolder[] = "C:\\MSInfo\\MSINFO32.EXE";
constexpr char kUnavailable[] = "現時点ではｼｽﾃﾑ情報を使用できません";

// One press of the button, on a system arranged by the test.
struct Launch {
  // The s suffix makes "\0" a string of one zero byte, so the value is stored with its closing
  // zero.
  void SetToolPath() { registry.SetValue(kPathKey, "PATH", ports::kRegSz, kToolPath + "\0"s); }
  void SetToolFolder() { registry.SetValue(kFolderKey, "MSINFO", ports::kRegSz, "C:\\MSInfo\0"s); }
  void PutProgramOnPath(const std::string& name) { files.programs[name] = "/usr/bin/" + name; }

  void Run() {
    StartSysInfo({registry, files, starter, messages, desktop});
    // Checked on each run, so the keys must be closed whether a tool was started, the start failed
    // or the message was shown.
    EXPECT_EQ(registry.OpenKeyCount(), 0);
  }

  void ExpectOnlyTheMessage() const {
    EXPECT_THAT(starter.started, IsEmpty());
    EXPECT_THAT(messages.shown, ElementsAre(Pair(kUnavailable, "Sovaki")));
  }

  fakes::FakeRegistry registry;
  fakes::FakeFileSystem files;
  fakes::FakeProgramStarter starter;
  fakes::FakeMessageBox messages;
  // Empty unless a test sets it. It may hold several names parted by colons, as in "ubuntu:KDE".
  std::string desktop;
};

// All three choices are open here, so this also proves their order. The stored path is started as
// it stands, and no file is looked up, not even the one in the folder.
TEST(StartSysInfoTest, FirstValueStartsTheToolWithoutTestingTheFile) {
  Launch launch;
  launch.SetToolPath();
  launch.SetToolFolder();
  launch.PutProgramOnPath("hardinfo");
  launch.Run();
  EXPECT_THAT(launch.starter.started, ElementsAre(kToolPath));
  EXPECT_THAT(launch.files.filesTested, IsEmpty());
  EXPECT_THAT(launch.messages.shown, IsEmpty());
}

TEST(StartSysInfoTest, SecondValueStartsTheToolInThatFolder) {
  Launch launch;
  launch.SetToolFolder();
  launch.files.files.insert(kToolInFolder);
  launch.Run();
  EXPECT_THAT(launch.starter.started, ElementsAre(kToolInFolder));
  EXPECT_THAT(launch.messages.shown, IsEmpty());
}

TEST(StartSysInfoTest, SecondValueWithoutTheFileShowsTheMessage) {
  Launch launch;
  launch.SetToolFolder();
  // Would be started if a folder without the tool counted as no value at all.
  launch.PutProgramOnPath("hardinfo");
  launch.Run();
  EXPECT_THAT(launch.files.filesTested, ElementsAre(kToolInFolder));
  launch.ExpectOnlyTheMessage();
}

// The order of choice is that of kAll, not of onPath: given lshw-gtk and cpu-x, cpu-x is started.
// kinfocenter comes first, but only if KDE is a whole name in the desktop text, so "ubuntu:KDE"
// counts and "KDEish" does not.
TEST(StartSysInfoTest, NeitherValueStartsTheFirstFallbackFoundOnPath) {
  const std::vector<std::string> kAll = {"kinfocenter", "hardinfo2", "hardinfo", "cpu-x",
                                         "lshw-gtk"};
  const struct {
    const char* desktop;
    std::vector<std::string> onPath;
    const char* started;  // nullptr: the message
  } kCases[] = {
      {"KDE", kAll, "/usr/bin/kinfocenter"},
      {"ubuntu:KDE", kAll, "/usr/bin/kinfocenter"},
      {"GNOME", kAll, "/usr/bin/hardinfo2"},
      {"", kAll, "/usr/bin/hardinfo2"},
      {"XFCE", {"hardinfo", "cpu-x", "lshw-gtk"}, "/usr/bin/hardinfo"},
      {"", {"lshw-gtk", "cpu-x"}, "/usr/bin/cpu-x"},
      {"", {"lshw-gtk"}, "/usr/bin/lshw-gtk"},
      {"KDE", {"lshw-gtk"}, "/usr/bin/lshw-gtk"},
      // The information centre belongs to its desktop: elsewhere it is not tried.
      {"GNOME", {"kinfocenter"}, nullptr},
      {"KDEish", {"kinfocenter"}, nullptr},
      {"", {"gnome-control-center", "gnome-calculator"}, nullptr},
  };
  for (const auto& c : kCases) {
    // The pointer is null in rows that expect the message, and a string must not be made from a
    // null pointer.
    SCOPED_TRACE(std::string(c.desktop) + " / " + (c.started ? c.started : "message"));
    Launch launch;
    launch.desktop = c.desktop;
    for (const std::string& name : c.onPath) launch.PutProgramOnPath(name);
    launch.Run();
    // Where programs are not tried, each row must end in the message, whatever is on the path.
    if (c.started == nullptr || !kTriesPrograms) {
      launch.ExpectOnlyTheMessage();
    } else {
      EXPECT_THAT(launch.starter.started, ElementsAre(c.started));
      EXPECT_THAT(launch.messages.shown, IsEmpty());
    }
  }
}

TEST(StartSysInfoTest, NeitherValueNorFallbackShowsTheMessage) {
  Launch launch;
  // The keys exist but hold no values, while in the table above the keys themselves are missing.
  // Both count as not found.
  launch.registry.AddKey(kPathKey);
  launch.registry.AddKey(kFolderKey);
  launch.PutProgramOnPath("gnome-calculator");
  launch.Run();
  launch.ExpectOnlyTheMessage();
}

TEST(StartSysInfoTest, StartThatFailsShowsTheMessage) {
  const struct {
    const char* name;
    void (*arrange)(Launch&);
  } kCases[] = {
      {"from the first value", [](Launch& l) { l.SetToolPath(); }},
      {"from the folder",
       [](Launch& l) {
         l.SetToolFolder();
         l.files.files.insert(kToolInFolder);
       }},
      {"from the fallback", [](Launch& l) { l.PutProgramOnPath("cpu-x"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Launch launch;
    c.arrange(launch);
    // Makes Start throw before it records the path, so the list of started programs stays empty as
    // ExpectOnlyTheMessage requires.
    launch.starter.fails = true;
    launch.Run();
    launch.ExpectOnlyTheMessage();
  }
}

// A value of another type is passed over, not treated as an error: the search goes on from the
// path to the folder, and from the folder to the programs.
TEST(StartSysInfoTest, ValueOfAnotherTypeCountsAsNotFound) {
  constexpr std::uint32_t kRegExpandSz = 2;
  constexpr std::uint32_t kRegBinary = 3;
  const struct {
    const char* name;
    std::uint32_t pathType, folderType;
    bool fileInFolder;
    std::vector<std::string> started;
  } kCases[] = {
      {"path of another type, folder holding the tool",
       kRegExpandSz,
       ports::kRegSz,
       true,
       {kToolInFolder}},
      {"path of another type, folder without the tool", kRegBinary, ports::kRegSz, false, {}},
      {"both of another type", kRegExpandSz, kRegBinary, true,
       kTriesPrograms ? std::vector<std::string>{"/usr/bin/cpu-x"} : std::vector<std::string>{}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Launch launch;
    launch.registry.SetValue(kPathKey, "PATH", c.pathType, kToolPath + "\0"s);
    launch.registry.SetValue(kFolderKey, "MSINFO", c.folderType, "C:\\MSInfo\0"s);
    if (c.fileInFolder) launch.files.files.insert(kToolInFolder);
    // Present in each row, but only the row where both values are of another type may start it.
    // The row whose folder lacks the tool must still show the message.
    launch.PutProgramOnPath("cpu-x");
    launch.Run();
    if (c.started.empty()) {
      launch.ExpectOnlyTheMessage();
    } else {
      EXPECT_EQ(launch.starter.started, c.started);
      EXPECT_THAT(launch.messages.shown, IsEmpty());
    }
  }
}

TEST(StartSysInfoTest, UnterminatedValueShowsTheMessage) {
  Launch launch;
  // GetKeyValue throws for 1024 bytes without a zero. The folder set up below would work, so the
  // message proves that this error ends the search.
  launch.registry.SetValue(kPathKey, "PATH", ports::kRegSz, std::string(1024, 'x'));
  launch.SetToolFolder();
  launch.files.files.insert(kToolInFolder);
  launch.Run();
  launch.ExpectOnlyTheMessage();
}

}  // namespace
}  // namespace sovaki
