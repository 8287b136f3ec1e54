// Today's frame: on the one cell that shows today's number while today's
// month is shown, on no cell in any other month; moved by the date changing
// under a running window (midnight, or a wake from sleep) and by nothing
// else changing; round the number and its weekday name at every size, its
// line crossing neither; coloured to stand out from the background in use.
#include "mainwindow/today_mark.h"

#include <QApplication>
#include <QImage>
#include <string>
#include <vector>

#include "tests/mainwindow/window_fixture.h"
#include "toolkit/date_watch.h"

namespace sovaki::testing {
namespace {

class TodayMarkTest : public WindowTest {
 protected:
  // The number cells the frame stands round: none while it is hidden.
  std::vector<int> Marked() {
    const toolkit::Outline& frame = *Window().shpKyo;
    std::vector<int> cells;
    if (frame.isHidden()) return cells;
    for (int c = 0; c < 42; ++c) {
      const toolkit::PaintedLabel& number = *Window().lblHN[c];
      if (frame.Left() <= number.Left() && frame.Top() <= number.Top() &&
          frame.Left() + frame.Width() >= number.Left() + number.Width() &&
          frame.Top() + frame.Height() >= number.Top() + number.Height()) {
        cells.push_back(c);
      }
    }
    return cells;
  }

  // What the mark must not change: every caption, colour, place and font.
  std::vector<std::string> Picture() {
    std::vector<std::string> items;
    const auto describe = [&items](const auto* l) {
      items.push_back(l->Caption() + " " + std::to_string(l->ForeColor()) + " " +
                      std::to_string(l->Left()) + "," + std::to_string(l->Top()) + " " +
                      std::to_string(l->Width()) + "x" + std::to_string(l->Height()) + " " +
                      l->Font().Name + " " + std::to_string(l->Font().Size));
    };
    for (const toolkit::Label* l : WidgetLabels(Window())) describe(l);
    for (const toolkit::PaintedLabel* l : DayLabels(Window())) describe(l);
    return items;
  }

  // What the timer does just after midnight, or at its first look after
  // the machine wakes.
  void DateChangesTo(CivilDate today) {
    clock_->Set(today);
    auto* watch = Window().findChild<toolkit::DateWatch*>();
    ASSERT_NE(watch, nullptr);
    watch->Check();
  }
};

TEST_F(TodayMarkTest, MarksTheCellShowingToday) {
  const struct {
    CivilDate today;
    int cell;
    const char* where;
  } kCases[] = {
      {{2024, 1, 1}, 5, "the last cell of the first row"},
      {{2024, 1, 2}, 6, "the first cell of a row"},
      {{2024, 1, 11}, 17, "the last cell of a middle row"},
      {{1889, 3, 31}, 38, "the seventh row"},
      {{2026, 12, 20}, 21, "a cell after an empty one"},
      {{1860, 1, 1}, -1, "the first day of the table"},
      {{2099, 12, 31}, -1, "the last day of the table"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    Open(c.today);
    const std::vector<int> marked = Marked();
    ASSERT_EQ(marked.size(), 1u);
    if (c.cell >= 0) {
      EXPECT_EQ(marked[0], c.cell);
    }
    EXPECT_EQ(Window().lblHN[marked[0]]->Caption(), std::to_string(c.today.Day));
  }
}

TEST_F(TodayMarkTest, NoMarkInAnotherMonth) {
  Open({2024, 1, 15});
  frmSovaki& w = Window();
  const struct {
    toolkit::CommandButton* button;
    int marks;
  } kSteps[] = {
      {w.cmdYokugetu, 0},  // 2024-02
      {w.cmdZengetu, 1},   // back to 2024-01
      {w.cmdYokunen, 0},   // 2025-01: the same month of another year
      {w.cmdZennen, 1},    // 2024-01
      {w.cmdZengetu, 0},   // 2023-12
      {w.cmdKongetu, 1},
  };
  for (const auto& s : kSteps) {
    s.button->click();
    EXPECT_EQ(Marked().size(), static_cast<std::size_t>(s.marks))
        << w.State().CurYear << "-" << w.State().CurMonth;
  }
}

TEST_F(TodayMarkTest, FollowsTheDateWithoutOtherChange) {
  const struct {
    const char* name;
    CivilDate start;
    int monthSteps;  // Page Down presses before the date changes
    CivilDate next;
    std::vector<int> marked;
  } kCases[] = {
      {"midnight within the month", {2024, 1, 1}, 0, {2024, 1, 2}, {6}},
      {"midnight into the next month, old month shown", {2024, 1, 31}, 0, {2024, 2, 1}, {}},
      {"midnight into the month shown", {2024, 1, 31}, 1, {2024, 2, 1}, {2}},
      {"woken in another month", {2024, 1, 15}, 0, {2024, 3, 2}, {}},
      {"a date with nothing to change", {2024, 1, 15}, 1, {2024, 1, 16}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(c.start);
    for (int i = 0; i < c.monthSteps; ++i) Window().cmdYokugetu->click();
    const CalendarState before = Window().State();
    const std::vector<std::string> picture = Picture();
    DateChangesTo(c.next);
    EXPECT_EQ(Marked(), c.marked);
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(Window().State().CurYear, before.CurYear);
    EXPECT_EQ(Window().State().CurMonth, before.CurMonth);
  }
}

TEST_F(TodayMarkTest, ColourStandsOutFromTheBackground) {
  Open({2024, 1, 15});
  const struct {
    uint32_t back;
    uint32_t mark;
  } kCases[] = {
      {0x00D4F4FF, kTodayMarkDark},   // the window's own cream
      {0x00FFFFFF, kTodayMarkDark},   // white
      {0x00000000, kTodayMarkLight},  // black
      {0x00800000, kTodayMarkLight},  // navy, the dark mark's own colour
      {0x00404040, kTodayMarkLight},  // dark grey
  };
  for (const auto& c : kCases) {
    colorDialog_.answer = c.back;
    Window().mnuBColor->Action().trigger();
    const std::vector<int> marked = Marked();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(Window().shpKyo->Color(), c.mark) << std::hex << c.back;
  }
}

// The pixels of the client area that differ between two renderings.
std::vector<QPoint> Changed(const QImage& a, const QImage& b) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) pixels.push_back({x, y});
    }
  }
  return pixels;
}

QRect BoxOf(const std::vector<QPoint>& pixels) {
  QRect box;
  for (const QPoint& p : pixels) box |= QRect(p, QSize(1, 1));
  return box;
}

TEST_F(TodayMarkTest, FrameGoesRoundTheNumberAndItsName) {
  const struct {
    CivilDate today;
    int cell;
  } kDays[] = {
      {{2026, 12, 20}, 21},  // a Sunday in the middle of the grid
      {{1889, 3, 31}, 38},   // the seventh row, at the window's foot
  };
  const struct {
    const char* name;
    QSize size;  // the window's, menu bar included; empty: as opened
  } kSizes[] = {
      {"as opened", {}},
      {"1000 x 800", {1000, 800}},
      {"wide and low", {900, 300}},
      {"narrow and tall", {200, 700}},
      {"large", {1600, 1200}},
  };
  for (const auto& day : kDays) {
    Open(day.today);
    frmSovaki& w = Window();
    const QSize opened = w.size();
    const auto render = [&] { return w.Client()->grab().toImage(); };
    for (const auto& size : kSizes) {
      for (toolkit::MenuItem* mode : {w.mnuNasi, w.mnuNiti, w.mnuEi}) {
        SCOPED_TRACE(std::to_string(day.today.Year) + ", " + size.name + ", " +
                     mode->Action().text().toStdString());
        w.resize(size.size.isEmpty() ? opened : size.size);
        mode->Action().trigger();
        // The inner area follows the window's size when its layout next runs.
        QApplication::processEvents();
        ASSERT_EQ(Marked(), std::vector<int>{day.cell});
        toolkit::PaintedLabel& number = *w.lblHN[day.cell];
        toolkit::PaintedLabel& name = *w.lblSY[day.cell];

        // The frame's pixels, and those of today's two texts, each told
        // apart by leaving it out of a second rendering.
        const QImage framed = render();
        w.shpKyo->hide();
        const QImage plain = render();
        const std::string numberText = number.Caption();
        const std::string nameText = name.Caption();
        number.SetCaption({});
        name.SetCaption({});
        const QImage bare = render();
        number.SetCaption(numberText);
        name.SetCaption(nameText);
        w.shpKyo->show();
        const std::vector<QPoint> frame = Changed(framed, plain);
        const std::vector<QPoint> texts = Changed(plain, bare);
        ASSERT_FALSE(frame.empty());
        ASSERT_FALSE(texts.empty());

        const QRect box = BoxOf(frame);
        EXPECT_TRUE(box.contains(number.PixelBounds()));
        // The line passes round the texts: it covers none of their pixels,
        // and they lie inside it.
        const QRect inside = box.adjusted(1, 1, -1, -1);
        int crossed = 0;
        for (const QPoint& p : texts) {
          if (!inside.contains(p) || framed.pixel(p) != plain.pixel(p)) ++crossed;
        }
        EXPECT_EQ(crossed, 0) << "texts " << BoxOf(texts).top() << ".." << BoxOf(texts).bottom()
                              << ", frame " << box.top() << ".." << box.bottom();
      }
    }
  }
}

TEST(TodayMarkColor, ReadableOnEveryBackground) {
  // Of two colours far apart in lightness one always keeps the 3:1
  // contrast that graphical marks need.
  for (uint32_t r = 0; r < 256; r += 17) {
    for (uint32_t g = 0; g < 256; g += 17) {
      for (uint32_t b = 0; b < 256; b += 17) {
        const uint32_t back = r | (g << 8) | (b << 16);
        EXPECT_GE(ContrastRatio(TodayMarkColor(back), back), 3.0) << std::hex << back;
      }
    }
  }
  EXPECT_NEAR(ContrastRatio(0x00000000, 0x00FFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x00123456, 0x00123456), 1.0, 1e-9);
}

}  // namespace
}  // namespace sovaki::testing
