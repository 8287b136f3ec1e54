// Folding and escaping of content lines; the parsers' view of whole files is
// tested by tests/cli/icalendar_parsers_test.py.
#include "cli/icalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sovaki::cli {
namespace {

// Splits at CRLF and drops the terminators. A lone CR or LF stays inside its line, and text after
// the last CRLF is reported as a failure, not returned.
std::vector<std::string> PhysicalLines(const std::string& folded) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // For "ab\r\n c\r\n" the ends are 2 and 6, so start finishes at 8, the size of the text.
  for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(folded.substr(start, end - start));
  }
  EXPECT_EQ(start, folded.size()) << "the last line does not end in CRLF";
  return lines;
}

// UTF-8 continuation octets have the form 10xxxxxx. 六 is E5 85 AD: E5 masks to C0, a first octet,
// while 85 masks to 80.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(FoldedLine, LinesOfAtMost75OctetsNeverSplittingACharacter) {
  // The DESCRIPTION prefix takes 12 octets, leaving 63, exactly 21 characters. The X-WR-CALDESC
  // prefix takes 14, leaving 61, so the first line has to stop after 20 characters, at 74 octets.
  const std::string kCases[] = {
      "SUMMARY:仏滅",
      "X:" + std::string(73, 'a'),                     // exactly 75 octets
      "X:" + std::string(74, 'a'),                     // one over
      "DESCRIPTION:" + Repeated("旧暦閏", 30),         // three-octet characters
      "X-WR-CALDESC:a" + Repeated("六曜", 40),         // the cut lands mid-character
      "X:" + Repeated("😀", 50) + std::string(3, 'b'),  // four-octet characters
  };
  for (const std::string& line : kCases) {
    SCOPED_TRACE(line);
    const std::vector<std::string> lines = PhysicalLines(FoldedLine(line));
    std::string unfolded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 75u);
      if (i > 0) {
        // Fatal, because the octets at 0 and 1 are read next.
        ASSERT_FALSE(lines[i].empty());
        EXPECT_EQ(lines[i][0], ' ');
        ASSERT_GT(lines[i].size(), 1u);
        // A split character would leave a continuation octet right after the folding space, so
        // this one octet is enough to look at.
        EXPECT_FALSE(IsContinuation(lines[i][1])) << "a character split at line " << i;
        unfolded += lines[i].substr(1);
      } else {
        unfolded += lines[i];
      }
    }
    EXPECT_EQ(unfolded, line);
    // Checks both directions: 75 octets stay on one line and 76 must fold.
    EXPECT_EQ(lines.size() > 1, line.size() > 75);
  }
}

TEST(EscapedText, TextValuesEscapeTheirSpecialCharacters) {
  const struct {
    std::string text, escaped;
  } kCases[] = {
      {"旧暦11月12日", "旧暦11月12日"},
      {"a,b;c\\d", "a\\,b\\;c\\\\d"},
      {"line\nnext", "line\\nnext"},
  };
  for (const auto& c : kCases) EXPECT_EQ(EscapedText(c.text), c.escaped);
}

TEST(WriteICalendar, EveryDayOfTheRangeOnceAndTheCalendarClosed) {
  StringSink sink;
  WriteICalendar(sink, 2023, 2024, {});
  const std::string& text = sink.Text();
  std::size_t events = 0;
  for (std::size_t at = text.find("BEGIN:VEVENT"); at != std::string::npos;
       at = text.find("BEGIN:VEVENT", at + 1)) {
    ++events;
  }
  // 2024 is a leap year, hence 366.
  EXPECT_EQ(events, 365u + 366u);
  EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
  EXPECT_TRUE(text.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n"));
  // DTEND is the day after the event's day, here across a year's end; the next check expects 29
  // February to follow the 28th in a leap year.
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20231231\r\nDTEND;VALUE=DATE:20240101\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20240228\r\nDTEND;VALUE=DATE:20240229\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace sovaki::cli
