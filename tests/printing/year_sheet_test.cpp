/*
 * Prints whole year sheets to the recording printer and checks what was sent: the order of calls
 * through the log, and the place, face, size and colour of each text through the outputs. The
 * dialog, printer and message box of a test write to the same log, so their order among each other
 * can be checked too. Most tests cut the outputs into month blocks and find a day by its index
 * there, which holds only while the outputs of a single sheet are in the list.
 */
#include "printing/year_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "recording_printer.h"

namespace sovaki::printing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Colours carry red in the lowest byte and blue in the third, so blue is logged as 16711680.
constexpr uint32_t kRed = 255;
constexpr uint32_t kGreen128 = 0x8000;
constexpr uint32_t kBlue = 0xFF0000;
const std::string kArialFace = "Arial";
const std::string kGothicFace = "ＭＳ ゴシック";
const std::string kPropGothicFace = "ＭＳ Ｐゴシック";

class YearSheetTest : public ::testing::Test {
 protected:
  // Mode 0 prints no weekday names, 1 Japanese and 2 English ones. The other options keep their
  // defaults.
  void PrintSheet(int16_t year, int16_t weekdayMode) {
    PrintYearSheet(dialog_, printer_, messages_, year, {weekdayMode});
  }

  // The outputs of one month's block, from its month number (the only
  // 14-point Arial text) up to the next block's.
  std::vector<PrintedText> Block(int month) const {
    // Outputs before the first month number, the empty line and the heading, are counted as block
    // 0 and left out; block 12 runs to the end of the list. Outputs of an earlier sheet must be
    // cleared first, or its months would be counted instead.
    std::vector<PrintedText> block;
    int blocksSeen = 0;
    for (const PrintedText& out : printer_.Outputs) {
      if (out.Face == kArialFace && out.Size == 14) ++blocksSeen;
      if (blocksSeen == month) block.push_back(out);
    }
    return block;
  }

  // Must be declared before the dialog and the message box, which keep references to its log.
  RecordingPrinter printer_;
  ScriptedPrintDialog dialog_{printer_.Log};
  LoggingMessageBox messages_{printer_.Log};
};

TEST_F(YearSheetTest, RunsTheDialogThenOpensThePageThenSetsTheOriginBeforeTheHeading) {
  // A position left off whole twips is rounded, halves to even, before the
  // empty line moves it.
  printer_.SetCurrentX(2.5);
  printer_.SetCurrentY(3.5);
  // Drops the two entries made by the test itself, so that the log starts with the sheet's first
  // call.
  printer_.Log.clear();

  PrintSheet(2024, 0);

  // The empty line alone would leave the recorder at X 0 and Y 183.5, which is 3.5 plus 9 points
  // of 20 twips. CurrentX=2 and CurrentY=4 after it show that the earlier position is put back,
  // rounded. The 7 passed to GetDeviceCaps is the handle that hDC returned.
  const std::vector<std::string> opening(printer_.Log.begin(), printer_.Log.begin() + 18);
  EXPECT_THAT(opening, ElementsAre("FontTransparent=1", "ShowPrinter(1310732)", "PaperSize=9",
                                   "Orientation=1", "Print(;endLine)", "CurrentX=2", "CurrentY=4",
                                   "hDC", "GetDeviceCaps(7,113)", "ScaleTop=-1400",
                                   "ScaleLeft=-720", "ForeColor=16711680",
                                   "FontName=" + kPropGothicFace, "FontSize=40", "CurrentX=1288",
                                   "CurrentY=0", "Print(2024年Sovaki;endLine)", "FontName=Arial"));
  EXPECT_EQ(printer_.Log.back(), "EndDoc");
  EXPECT_THAT(printer_.Log, Not(Contains("Abort")));
  // Output 0 is the empty line that opens the page, so the heading is output 1.
  EXPECT_EQ(printer_.Outputs.at(1),
            (PrintedText{"2024年Sovaki", kPropGothicFace, 40, kBlue, 1288, 0, true}));
}

TEST_F(YearSheetTest, ScaleTopPlacesTheSheetFromThePapersTopEdge) {
  // The expected value is -1400 plus the offset in twips: 100 pixels of 2.4 twips are 240, giving
  // -1160. The product is rounded, not the factor: 3 x 1.5 is 4.5 and gives 4, while rounding 1.5
  // first would give 6.
  const struct {
    double twipsPerPixelY;
    int32_t offsetPixels;
    const char* scaleTop;
  } kCases[] = {
      {2.4, 100, "ScaleTop=-1160"},  // 600 dpi, 100-pixel unprintable margin
      {1.2, 0, "ScaleTop=-1400"},    // a PDF file: the whole sheet prints
      {1.5, 1, "ScaleTop=-1398"},    // 1.5 rounds to 2
      {1.5, 3, "ScaleTop=-1396"},    // 4.5 rounds to 4
  };
  for (const auto& c : kCases) {
    RecordingPrinter printer;
    ScriptedPrintDialog dialog(printer.Log);
    LoggingMessageBox messages(printer.Log);
    printer.TwipsPerPixel = c.twipsPerPixelY;
    printer.PhysicalOffsetY = c.offsetPixels;
    PrintYearSheet(dialog, printer, messages, 2024, {0});
    EXPECT_THAT(printer.Log, Contains(c.scaleTop)) << c.twipsPerPixelY << " x " << c.offsetPixels;
  }
}

TEST_F(YearSheetTest, May2024InAllThreeModes) {
  // May 2024: block (3600, 3200); 1 May is lunar 3-23 (label 0), 8 May
  // lunar 4-1 (label 3); 5 May is a Sunday.
  const struct {
    // Columns are 510 twips wide and rows 340 high, counted from X 3600 and Y 5200. 8 May is in
    // column 3, so its number is at 3600 + 1530 + 64 = 5194 in mode 0. It stays in the row of 7
    // May, which is in column 0: the new lunar month skips columns 1 and 2. Names are 210 below
    // their number.
    int day;
    const char* number;
    uint32_t color;
    double x[3];  // of the number in modes 0, 1, 2
    double y;
    const char* name[2];  // Japanese, English
    double nameX[2];
    double nameY;
  } kCases[] = {
      {1, " 1 ", 0, {3664, 3689.5, 3689.5}, 5200, {"水", "WED"}, {3750, 3720}, 5410},
      {5, " 5 ", kRed, {5704, 5729.5, 5729.5}, 5200, {"日", "SUN"}, {5790, 5760}, 5410},
      {7, " 7 ", 0, {3664, 3689.5, 3689.5}, 5540, {"火", "TUE"}, {3750, 3720}, 5750},
      {8, " 8 ", 0, {5194, 5219.5, 5219.5}, 5540, {"水", "WED"}, {5280, 5250}, 5750},
      {10, " 10 ", 0, {6148, 6179, 6179}, 5540, {"金", "FRI"}, {6300, 6270}, 5750},
      {11, " 11 ", 0, {3598, 3629, 3629}, 5880, {"土", "SAT"}, {3750, 3720}, 6090},
      {31, " 31 ", 0, {4618, 4649, 4649}, 6900, {"金", "FRI"}, {4770, 4740}, 7110},
  };
  const char* kHeadings[] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};

  for (int16_t mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    // Block counts months from the start of the list, so the sheet of the previous mode has to go.
    printer_.Outputs.clear();
    PrintSheet(2024, mode);
    const std::vector<PrintedText> block = Block(5);
    // Month number, six headings, the rule, 31 numbers, 31 names or none.
    ASSERT_EQ(block.size(), mode == 0 ? 39u : 70u);

    EXPECT_EQ(block[0], (PrintedText{" 5", kArialFace, 14, kGreen128, 6270, 4500, false}));
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(block[1 + k],
                (PrintedText{kHeadings[k], kGothicFace, 10, 0, 3600 + 510.0 * k, 4860, false}));
    }
    EXPECT_EQ(block[7], (PrintedText{"───────", kGothicFace, 21, 0, 3600, 4900, false}));

    const double numberSize = mode == 0 ? 12 : 11;
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.day);
      // The block holds the month number at 0, the headings at 1 to 6 and the rule at 7. Day 1 is
      // therefore at 8 and day 31 at 38; the names follow from 39 to 69.
      EXPECT_EQ(block[7 + c.day],
                (PrintedText{c.number, kArialFace, numberSize, c.color, c.x[mode], c.y, false}));
      if (mode > 0) {
        EXPECT_EQ(block[38 + c.day], (PrintedText{c.name[mode - 1], kGothicFace, 6, c.color,
                                                  c.nameX[mode - 1], c.nameY, false}));
      }
    }
  }
}

TEST_F(YearSheetTest, MonthNumbersOfTheCornerAndTwoDigitMonths) {
  // Blocks are 3600 apart across and 3200 down, three to a row. October is in January's column,
  // three rows lower: 1300 + 9600 = 10900. Two digits start 60 further left than a blank and one
  // digit.
  const struct {
    int month;
    const char* text;
    double x;
    double y;
  } kCases[] = {
      {1, " 1", 2670, 1300},
      {10, "10", 2610, 10900},
      {12, "12", 9810, 10900},
  };
  PrintSheet(2024, 0);
  for (const auto& c : kCases) {
    EXPECT_EQ(Block(c.month).at(0),
              (PrintedText{c.text, kArialFace, 14, kGreen128, c.x, c.y, false}));
  }
}

TEST_F(YearSheetTest, EveryBlockPrintsAllItsDayNumbersBeforeAnyWeekdayName) {
  PrintSheet(2024, 2);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const std::vector<PrintedText> block = Block(month);
    // Eight outputs come before the days, and the rest is half numbers, half names: a block of 70
    // has 31 days.
    const size_t days = (block.size() - 8) / 2;
    ASSERT_GE(days, 28u);
    for (size_t i = 0; i < days; ++i) {
      // Appended to the blank: for " " + text GCC 12 at -O3 warns of an overlap
      // that cannot happen (-Wrestrict).
      EXPECT_EQ(block[8 + i].Text, std::string(" ").append(std::to_string(i + 1)).append(" "));
      EXPECT_EQ(block[8 + days + i].Face, kGothicFace);
      EXPECT_EQ(block[8 + days + i].Size, 6);
    }
  }
}

TEST_F(YearSheetTest, FebruaryPrintsTheDaysOfItsYear) {
  const struct {
    int16_t year;
    // 2024 is a leap year; 1900 is none, being divisible by 100 but not by 400.
    size_t days;
  } kCases[] = {{2024, 29}, {1900, 28}};
  for (const auto& c : kCases) {
    printer_.Outputs.clear();
    PrintSheet(c.year, 0);
    const std::vector<PrintedText> block = Block(2);
    ASSERT_EQ(block.size(), 8 + c.days) << c.year;
    EXPECT_EQ(block.back().Text, " " + std::to_string(c.days) + " ") << c.year;
  }
}

TEST_F(YearSheetTest, ASevenRowMonthInTheBottomRowGivesTheLowestOutput) {
  // October 1860 needs a seventh row: days 30 and 31.
  PrintSheet(1860, 1);
  const std::vector<PrintedText> block = Block(10);
  ASSERT_EQ(block.size(), 8u + 2 * 31);
  // October's first row of numbers is at 11600, so the seventh is at 11600 + 6 x 340 = 13640, with
  // the names 210 lower.
  for (int day : {30, 31}) {
    EXPECT_EQ(block[7 + day].Y, 13640) << day;
    EXPECT_EQ(block[38 + day].Y, 13850) << day;
  }
  const auto lowest =
      std::max_element(printer_.Outputs.begin(), printer_.Outputs.end(),
                       [](const PrintedText& a, const PrintedText& b) { return a.Y < b.Y; });
  EXPECT_EQ(lowest->Y, 13850);
}

TEST_F(YearSheetTest, TwoDigitDaysInTheFirstColumnStartLeftOfTheOrigin) {
  PrintSheet(2024, 0);
  const std::vector<PrintedText> block = Block(1);
  // These days are six apart and so share the first column, whose origin is X 0 in January's
  // block. ScaleLeft is -720, so -2 is still inside the scale.
  for (int day : {12, 18, 24, 30}) EXPECT_EQ(block[7 + day].X, -2) << day;
  const auto leftmost =
      std::min_element(printer_.Outputs.begin(), printer_.Outputs.end(),
                       [](const PrintedText& a, const PrintedText& b) { return a.X < b.X; });
  EXPECT_EQ(leftmost->X, -2);
}

// The days of a block whose number is red, each checked to have its weekday
// name, when shown, in the same colour.
std::set<int> RedDays(const std::vector<PrintedText>& block, int16_t weekdayMode) {
  // Without names everything after the first eight outputs is a number, so halving would lose
  // days.
  const size_t days = weekdayMode == 0 ? block.size() - 8 : (block.size() - 8) / 2;
  std::set<int> red;
  for (size_t i = 0; i < days; ++i) {
    const PrintedText& number = block[8 + i];
    if (weekdayMode > 0) {
      EXPECT_EQ(block[8 + days + i].Color, number.Color) << number.Text;
    }
    if (number.Color == kRed) red.insert(static_cast<int>(i) + 1);
  }
  return red;
}

TEST_F(YearSheetTest, HolidaysAreRedOnlyWithTheOptionAndChangeNoOtherCall) {
  const struct {
    int16_t year;
    int month;
    std::set<int> sundays;
    std::set<int> holidays;
  } kCases[] = {
      {2019, 4, {7, 14, 21, 28}, {29, 30}},
      {2019, 5, {5, 12, 19, 26}, {1, 2, 3, 4, 5, 6}},
      {2019, 6, {2, 9, 16, 23, 30}, {}},
      {2026, 9, {6, 13, 20, 27}, {21, 22, 23}},
  };
  for (const auto& c : kCases) {
    for (int16_t mode = 0; mode <= 2; ++mode) {
      SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << " mode " << mode);
      // Each variant gets a printer of its own, because the logs are compared entry by entry
      // afterwards.
      RecordingPrinter off;
      ScriptedPrintDialog offDialog(off.Log);
      LoggingMessageBox offMessages(off.Log);
      PrintYearSheet(offDialog, off, offMessages, c.year, {mode, false});
      RecordingPrinter plain;
      ScriptedPrintDialog plainDialog(plain.Log);
      LoggingMessageBox plainMessages(plain.Log);
      // Leaves the holiday option out, where the sheet above sets it to false; equal logs show
      // that false is the default.
      PrintYearSheet(plainDialog, plain, plainMessages, c.year, {mode});
      RecordingPrinter on;
      ScriptedPrintDialog onDialog(on.Log);
      LoggingMessageBox onMessages(on.Log);
      PrintYearSheet(onDialog, on, onMessages, c.year, {mode, true});

      // Off is the sheet without the option, call for call.
      EXPECT_EQ(off.Log, plain.Log);
      // On differs only in colours, and only to red.
      ASSERT_EQ(on.Log.size(), off.Log.size());
      // A holiday on a Sunday is red in both sheets and gives no difference, so the entries that
      // differ are holidays changing from black to red.
      for (size_t k = 0; k < on.Log.size(); ++k) {
        if (on.Log[k] == off.Log[k]) continue;
        EXPECT_EQ(on.Log[k], "ForeColor=255") << k;
        EXPECT_EQ(off.Log[k], "ForeColor=0") << k;
      }

      // Block reads the fixture's printer, so the outputs are copied there.
      printer_.Outputs = off.Outputs;
      EXPECT_EQ(RedDays(Block(c.month), mode), c.sundays);
      printer_.Outputs = on.Outputs;
      std::set<int> red = c.sundays;
      // The set keeps a day once: 5 May 2019 is both a Sunday and a holiday. June 2019 has no
      // holiday, so its red days must stay the Sundays alone.
      red.insert(c.holidays.begin(), c.holidays.end());
      EXPECT_EQ(RedDays(Block(c.month), mode), red);
    }
  }
}

// The days of a block whose number is in `color`, each checked to have its
// weekday name in the same colour.
std::set<int> DaysOfColor(const std::vector<PrintedText>& block, uint32_t color) {
  // Needs a sheet printed with weekday names; without them the halving would cover only part of
  // the month.
  const size_t days = (block.size() - 8) / 2;
  std::set<int> found;
  for (size_t i = 0; i < days; ++i) {
    const PrintedText& number = block[8 + i];
    EXPECT_EQ(block[8 + days + i].Color, number.Color) << number.Text;
    if (number.Color == color) found.insert(static_cast<int>(i) + 1);
  }
  return found;
}

TEST_F(YearSheetTest, SaturdaysAreBlueWithTheOptionAndHolidaysRedOverThem) {
  const struct {
    bool showHolidays;
    std::set<int> blue, red;
  } kCases[] = {
      // January 2022: 元日 on a Saturday, 成人の日 on the 10th.
      {false, {1, 8, 15, 22, 29}, {2, 9, 16, 23, 30}},
      {true, {8, 15, 22, 29}, {1, 2, 9, 10, 16, 23, 30}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.showHolidays);
    RecordingPrinter sheet;
    ScriptedPrintDialog sheetDialog(sheet.Log);
    LoggingMessageBox sheetMessages(sheet.Log);
    // The third option colours Saturdays and stays on in both cases; only the holidays vary.
    PrintYearSheet(sheetDialog, sheet, sheetMessages, 2022, {1, c.showHolidays, true});
    printer_.Outputs = sheet.Outputs;
    EXPECT_EQ(DaysOfColor(Block(1), kBlue), c.blue);
    EXPECT_EQ(DaysOfColor(Block(1), kRed), c.red);
  }
}

TEST_F(YearSheetTest, ACancelledDialogPrintsNothingAndSaysNothing) {
  dialog_.Cancel = true;
  EXPECT_NO_THROW(PrintSheet(2024, 1));
  EXPECT_TRUE(printer_.Outputs.empty());
  // The dialog throws before the paper is set, so no page is begun. Abort as the last entry also
  // shows that no message followed, since messages go to the same log.
  EXPECT_THAT(printer_.Log, Not(Contains("PaperSize=9")));
  EXPECT_THAT(printer_.Log, Not(Contains("EndDoc")));
  EXPECT_EQ(printer_.Log.back(), "Abort");
}

TEST_F(YearSheetTest, APrinterFailingPartWayAbortsTheDocumentThenSaysSoOnce) {
  // 2024 without weekday names: 2 + 12 x 8 + 366 outputs.
  const struct {
    int failAtOutput;
    bool failAtEndDoc;
  } kCases[] = {{1, false}, {2, false}, {200, false}, {464, false}, {0, true}};
  // Covers the opening empty line, the heading, a text in the middle, the last day of December and
  // the end of the document. In the last case FailAtOutput is 0, so all 464 outputs get through.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.failAtOutput);
    RecordingPrinter printer;
    ScriptedPrintDialog dialog(printer.Log);
    LoggingMessageBox messages(printer.Log);
    printer.FailAtOutput = c.failAtOutput;
    printer.FailAtEndDoc = c.failAtEndDoc;
    EXPECT_NO_THROW(PrintYearSheet(dialog, printer, messages, 2024, {0}));
    // The one message, after the abort, gives the printer's own reason.
    ASSERT_GE(printer.Log.size(), 2u);
    EXPECT_EQ(printer.Log.end()[-2], "Abort");
    EXPECT_EQ(printer.Log.back(), "Message(Sovaki|印刷できませんでした。\n\nprinter failed)");
    EXPECT_EQ(std::count_if(printer.Log.begin(), printer.Log.end(),
                            [](const std::string& entry) { return entry.starts_with("Message"); }),
              1);
    // The failing output itself is not recorded: a failure at 200 leaves 199.
    EXPECT_EQ(printer.Outputs.size(), c.failAtEndDoc ? 464u : c.failAtOutput - 1u);
    // A failing EndDoc is logged before it throws, so its absence can be asked only of the other
    // cases.
    if (!c.failAtEndDoc) {
      EXPECT_THAT(printer.Log, Not(Contains("EndDoc")));
    }
  }
}

}  // namespace
}  // namespace sovaki::printing
