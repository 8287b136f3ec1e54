// Stand-ins for the file system, the program starter and the message box that
// record what the launcher asked of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ports/error.h"
#include "ports/file_system.h"
#include "ports/message_box.h"
#include "ports/program_starter.h"

namespace sovaki::fakes {

class FakeFileSystem final : public ports::FileSystem {
 public:
  std::set<std::string> files;
  // Program name -> its full path on the search path.
  std::map<std::string, std::string> programs;
  mutable std::vector<std::string> filesTested;

  bool FileExists(const std::string& path) const override {
    filesTested.push_back(path);
    return files.contains(path);
  }

  std::string FindProgram(const std::string& name) const override {
    const auto found = programs.find(name);
    return found == programs.end() ? "" : found->second;
  }
};

class FakeProgramStarter final : public ports::ProgramStarter {
 public:
  bool fails = false;
  std::vector<std::string> started;

  void Start(const std::string& path) override {
    if (fails) throw ports::Error(ports::kFileNotFound, path);
    started.push_back(path);
  }
};

class FakeMessageBox final : public ports::MessageBox {
 public:
  // Text and title of each message shown.
  std::vector<std::pair<std::string, std::string>> shown;

  void Show(const std::string& text, const std::string& title) override {
    shown.emplace_back(text, title);
  }
};

}  // namespace sovaki::fakes
