// A long random run of what a user can do to the main window: stepping
// through buttons, menu items and shortcuts (disabled ones included), the
// current month on a clock set anywhere, even outside the table, the weekday
// modes, and resizes to any inner size from 0 x 0 to 100000 x 100000 twips.
// After every command the window must show the month a model of the
// calendar expects, enable the stepping commands as the range's ends
// require and be laid out for the size it has; and the run must not leave
// memory behind.
#include <malloc.h>

#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/layout_metrics.h"
#include "tests/mainwindow/window_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: psapi.h builds on its types.
#include <psapi.h>
#endif

namespace sovaki::testing {
namespace {

#ifdef _WIN32
// Each command's window calls go to the system's window manager and back,
// under Wine through its server to the X server: near 0.1 s a command,
// where the offscreen platform takes microseconds.
constexpr int kCommands = 300;
#else
constexpr int kCommands = 100'000;
#endif
constexpr double kLargestTwips = 100'000;
constexpr double kAllowedGrowthBytes = 20.0 * 1024 * 1024;

// Bytes the program holds on the heap now: what the sanitizer's allocator
// has handed out, glibc's arenas and mapped blocks in use, or the blocks in
// use on the C run-time's heap.
double HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#elif defined(_WIN32)
  _HEAPINFO block{};
  double used = 0;
  while (_heapwalk(&block) == _HEAPOK) {
    if (block._useflag == _USEDENTRY) used += static_cast<double>(block._size);
  }
  return used;
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
#endif
}

double ResidentBytes() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(counters.WorkingSetSize);
#else
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) * 1024;
  }
  return 0;
#endif
}

double Megabytes(double bytes) { return bytes / (1024 * 1024); }

enum class Step { PreviousYear, NextYear, PreviousMonth, NextMonth, CurrentMonth };
constexpr const char* kStepNames[] = {"previous year", "next year", "previous month", "next month",
                                      "current month"};
enum class Channel { Button, MenuItem, Shortcut };
constexpr const char* kChannelNames[] = {"button", "menu item", "shortcut"};

struct Model {
  int year, month, mode;
};

// The calendar as a user expects it to behave, kept apart from the window's
// own state so that the two can be compared.
void Apply(Model& m, Step step, CivilDate today) {
  const bool firstYear = m.year == 1860, lastYear = m.year == 2099;
  switch (step) {
    case Step::PreviousYear:
      if (!firstYear) --m.year;
      break;
    case Step::NextYear:
      if (!lastYear) ++m.year;
      break;
    case Step::PreviousMonth:
      if (firstYear && m.month == 1) break;
      if (--m.month == 0) {
        --m.year;
        m.month = 12;
      }
      break;
    case Step::NextMonth:
      if (lastYear && m.month == 12) break;
      if (++m.month == 13) {
        ++m.year;
        m.month = 1;
      }
      break;
    case Step::CurrentMonth:
      if (today.Year < 1860) {
        m = {1860, 1, m.mode};
      } else if (today.Year > 2099) {
        m = {2099, 12, m.mode};
      } else {
        m = {today.Year, today.Month, m.mode};
      }
      break;
  }
}

// Log-uniform from 1 twip to the largest size, with an empty size now and
// then.
double RandomTwips(std::mt19937& rng) {
  if (std::uniform_int_distribution<int>(0, 49)(rng) == 0) return 0;
  return std::exp(std::uniform_real_distribution<double>(0, std::log(kLargestTwips))(rng));
}

class SoakTest : public WindowTest {
 protected:
  void Give(Step step, Channel channel) {
    frmSovaki& w = Window();
    toolkit::CommandButton* const buttons[] = {w.cmdZennen, w.cmdYokunen, w.cmdZengetu,
                                               w.cmdYokugetu, w.cmdKongetu};
    toolkit::MenuItem* const items[] = {w.mnuZennen, w.mnuYokunen, w.mnuZengetu, w.mnuYokugetu,
                                        w.mnuKongetu};
    const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5};
    const auto i = static_cast<int>(step);
    switch (channel) {
      case Channel::Button:
        buttons[i]->click();
        break;
      case Channel::MenuItem:
        items[i]->Action().trigger();
        break;
      case Channel::Shortcut:
        QTest::keyClick(&w, keys[i], Qt::ControlModifier);
        break;
    }
  }

  // The first way in which the window differs from the model, or "".
  std::string Mismatch(const Model& m) {
    frmSovaki& w = Window();
    std::ostringstream out;
    const CalendarState& s = w.State();
    if (s.CurYear < 1860 || s.CurYear > 2099 || s.CurMonth < 1 || s.CurMonth > 12) {
      out << "outside 1860-01..2099-12: " << s.CurYear << "-" << s.CurMonth;
      return out.str();
    }
    if (s.CurYear != m.year || s.CurMonth != m.month || s.WeekdayMode != m.mode) {
      out << "state " << s.CurYear << "-" << s.CurMonth << " mode " << s.WeekdayMode
          << ", expected " << m.year << "-" << m.month << " mode " << m.mode;
      return out.str();
    }
    if (w.lblNen->Caption() != std::to_string(m.year) ||
        w.lblGetu->Caption() != std::to_string(m.month)) {
      return "title " + w.lblNen->Caption() + "/" + w.lblGetu->Caption();
    }

    const MonthGrid grid = ComputeMonthGrid(m.year, m.month, m.mode);
    for (int c = 0; c < 42; ++c) {
      const GridCell& cell = grid.Cells[c];
      if (w.lblHN[c]->Caption() != cell.DayText || w.lblSY[c]->Caption() != cell.WeekdayText) {
        out << "cell " << c << " shows '" << w.lblHN[c]->Caption() << "' '" << w.lblSY[c]->Caption()
            << "'";
        return out.str();
      }
      if (cell.Day != 0 && (w.lblHN[c]->ForeColor() != cell.TextColor ||
                            w.lblSY[c]->ForeColor() != cell.TextColor)) {
        out << "cell " << c << " in colour " << w.lblHN[c]->ForeColor();
        return out.str();
      }
    }

    if (w.mnuNasi->Checked() != (m.mode == 0) || w.mnuNiti->Checked() != (m.mode == 1) ||
        w.mnuEi->Checked() != (m.mode == 2)) {
      return "mode marks wrong";
    }

    const bool firstYear = m.year == 1860, lastYear = m.year == 2099;
    const struct {
      const char* name;
      toolkit::CommandButton* button;
      toolkit::MenuItem* item;
      bool enabled;
    } kPairs[] = {
        {"previous year", w.cmdZennen, w.mnuZennen, !firstYear},
        {"previous month", w.cmdZengetu, w.mnuZengetu, !(firstYear && m.month == 1)},
        {"next year", w.cmdYokunen, w.mnuYokunen, !lastYear},
        {"next month", w.cmdYokugetu, w.mnuYokugetu, !(lastYear && m.month == 12)},
        {"current month", w.cmdKongetu, w.mnuKongetu, true},
    };
    for (const auto& p : kPairs) {
      if (p.button->Enabled() != p.enabled || p.item->Enabled() != p.enabled) {
        return std::string(p.name) + (p.enabled ? " disabled" : " enabled");
      }
    }

    std::vector<const toolkit::Control*> controls = {w.cmdKongetu, w.cmdZennen,   w.cmdZengetu,
                                                     w.cmdYokunen, w.cmdYokugetu, w.cmdSitiyo,
                                                     w.shpNengetu, w.lblNen,      w.lblGetu};
    controls.insert(controls.end(), w.lblRY.begin(), w.lblRY.end());
    controls.insert(controls.end(), w.lblHN.begin(), w.lblHN.end());
    controls.insert(controls.end(), w.lblSY.begin(), w.lblSY.end());
    for (const toolkit::Control* control : controls) {
      if (control->Width() < 0 || control->Height() < 0) {
        out << "a control of " << control->Width() << " x " << control->Height();
        return out.str();
      }
    }

    if (w.ScaleHeight() < 1500) {
      out << "inner height " << w.ScaleHeight();
      return out.str();
    }
    // The last pass, however it re-entered itself, ended with the window's
    // present size and mode: the right edge and the last control placed
    // agree with them.
    const LayoutMetrics lm = ComputeLayoutMetrics(w.ScaleWidth(), w.ScaleHeight(), m.mode);
    if (w.cmdSitiyo->Left() != static_cast<float>(lm.WeekdayButtonLeft) ||
        w.cmdSitiyo->Width() != static_cast<float>(lm.ButtonWidth) ||
        w.lblSY[41]->Top() != static_cast<float>(lm.WeekdayNameTop(6)) ||
        w.lblSY[41]->Width() != static_cast<float>(lm.ColumnWidth) ||
        w.lblSY[41]->Height() != static_cast<float>(lm.CellHeight) ||
        w.lblSY[41]->Font().Size != lm.WeekdayNameFontSize) {
      out << "not laid out for " << w.ScaleWidth() << " x " << w.ScaleHeight();
      return out.str();
    }
    return {};
  }
};

TEST_F(SoakTest, RandomCommandsKeepTheWindowRight) {
  Open({2024, 5, 15});
  frmSovaki& w = Window();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Model model{2024, 5, 0};
  ASSERT_EQ(Mismatch(model), "");
  // The event loop runs after each command, as the program's own would, to
  // deliver what the window system queues, such as its notices of the new
  // sizes; unrun, that queue alone grows by hundreds of megabytes. Nothing is
  // painted: a window 6667 pixels square would need a 170 MB backing store
  // and a long paint each time.
  w.setUpdatesEnabled(false);

  std::mt19937 rng(20240515);
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<int> step(0, 3);
  std::uniform_int_distribution<int> channel(0, 2);
  std::uniform_int_distribution<int> mode(0, 3);
  std::uniform_int_distribution<int> todayYear(1850, 2110);
  std::uniform_int_distribution<int> todayMonth(1, 12);

  const double heapBefore = HeapInUse();
  const double residentBefore = ResidentBytes();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCommands; ++i) {
    std::ostringstream command;
    const int kind = pick(rng);
    if (kind < 55) {
      const auto s = static_cast<Step>(step(rng));
      const auto c = static_cast<Channel>(channel(rng));
      command << kStepNames[static_cast<int>(s)] << " by " << kChannelNames[static_cast<int>(c)];
      Give(s, c);
      Apply(model, s, {});
    } else if (kind < 60) {
      const CivilDate today{todayYear(rng), todayMonth(rng), 1};
      clock_->Set(today);
      const auto c = static_cast<Channel>(channel(rng));
      command << "current month on " << today.Year << "-" << today.Month << " by "
              << kChannelNames[static_cast<int>(c)];
      Give(Step::CurrentMonth, c);
      Apply(model, Step::CurrentMonth, today);
    } else if (kind < 75) {
      const int m = mode(rng);
      if (m == 3) {
        command << "next mode by button";
        w.cmdSitiyo->click();
        model.mode = (model.mode + 1) % 3;
      } else {
        command << "mode " << m << " by menu item";
        toolkit::MenuItem* const items[] = {w.mnuNasi, w.mnuNiti, w.mnuEi};
        items[m]->Action().trigger();
        model.mode = m;
      }
    } else {
      const double width = RandomTwips(rng), height = RandomTwips(rng);
      command << "resize to " << width << " x " << height;
      ResizeInner(width, height);
    }
    QCoreApplication::processEvents();
    const std::string mismatch = Mismatch(model);
    ASSERT_EQ(mismatch, "") << "after command " << i << ": " << command.str();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double heapAfter = HeapInUse();
  const double residentAfter = ResidentBytes();

  std::printf(
      "soak: %d commands in %.1f s; heap in use %.1f -> %.1f MB; resident %.1f -> %.1f MB\n",
      kCommands, elapsed.count(), Megabytes(heapBefore), Megabytes(heapAfter),
      Megabytes(residentBefore), Megabytes(residentAfter));
  EXPECT_LE(heapAfter, heapBefore + kAllowedGrowthBytes);
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizer keeps freed memory in quarantine, which counts as resident.
  EXPECT_LE(residentAfter, residentBefore + kAllowedGrowthBytes);
#endif
}

}  // namespace
}  // namespace sovaki::testing
