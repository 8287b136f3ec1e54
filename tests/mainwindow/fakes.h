// Test doubles for the services the main window takes from outside.
#pragma once

#include <optional>
#include <vector>

#include "mainwindow/main_window_services.h"
#include "ports/error.h"

namespace sovaki::testing {

class FakeClock final : public ports::Clock {
 public:
  explicit FakeClock(CivilDate today) : today_(today) {}
  CivilDate Today() const override { return today_; }
  void Set(CivilDate today) { today_ = today; }

 private:
  CivilDate today_;
};

// Records what it was opened with; returns the prepared answer, or cancels
// when there is none.
class FakeFontDialog final : public ports::FontDialog {
 public:
  struct Call {
    ports::Font Initial;
    int16_t MinSize;
    int16_t MaxSize;
    uint32_t Flags;
  };

  ports::Font ShowFont(const ports::Font& initial, int16_t minSize, int16_t maxSize,
                       uint32_t flags) override {
    calls.push_back({initial, minSize, maxSize, flags});
    if (!answer) throw ports::Error(ports::kCancelError, "cancelled");
    return *answer;
  }

  std::optional<ports::Font> answer;
  std::vector<Call> calls;
};

class FakeColorDialog final : public ports::ColorDialog {
 public:
  uint32_t ShowColor(uint32_t initial, uint32_t flags) override {
    initialSeen.push_back(initial);
    flagsSeen.push_back(flags);
    if (!answer) throw ports::Error(ports::kCancelError, "cancelled");
    return *answer;
  }

  std::optional<uint32_t> answer;
  std::vector<uint32_t> initialSeen;
  std::vector<uint32_t> flagsSeen;
};

}  // namespace sovaki::testing
