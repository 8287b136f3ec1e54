// The conditions of --find: what each way of writing one finds among a few
// days that differ in one fact at a time, and the one line a condition that
// does not parse is refused with.
#include "cli/condition.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/command_line.h"

namespace sovaki::cli {
namespace {

// WeekdayNames counts from Friday.
constexpr int16_t kSaturday = 1;
constexpr int16_t kSunday = 2;
constexpr int16_t kWednesday = 5;
// Labels are indices in the order 先勝 友引 先負 仏滅 大安 赤口, so 大安 is 4 and 友引 is 1.
constexpr int16_t kTaian = 4;
constexpr int16_t kTomobiki = 1;
constexpr int16_t kSensho = 0;

DayFacts Day(int16_t label, int16_t weekday) {
  DayFacts day;
  day.DayLabel = label;
  day.WeekdayIndex = weekday;
  return day;
}

// Days A..D, each holding a condition or not.
struct Days {
  // a and b share a label, a and c a weekday, so a condition that lost either half of '大安 土' would
  // find B or C besides A.
  DayFacts a = Day(kTaian, kSaturday);
  DayFacts b = Day(kTaian, kWednesday);
  DayFacts c = Day(kTomobiki, kSaturday);
  DayFacts d = Day(kSensho, kSunday);

  // a and c share 一粒万倍日 but c alone has 天赦日, so requiring both finds only C. b is a holiday on a
  // Wednesday, so 祝 finds it without help from a weekend.
  Days() {
    a.Senjitsu = {Senjitsu::Ichiryumanbai};
    b.IsHoliday = true;
    c.Senjitsu = {Senjitsu::Ichiryumanbai, Senjitsu::Tensha};
    c.Zassetsu = {Zassetsu::DoyoNoUshi};
    d.SolarTerm = kRisshun;
  }

  // Letters come out in the order A to D, once per day however many alternatives the day meets, so
  // expected strings must be written in that order.
  std::string Holding(const DayCondition& condition) const {
    std::string holding;
    for (const auto& [name, day] : {std::pair{'A', a}, {'B', b}, {'C', c}, {'D', d}}) {
      if (condition.Holds(day)) holding += name;
    }
    return holding;
  }
};

TEST(ParseCondition, EachSpellingFindsTheDaysItSays) {
  // The precedence cases answer differently under the wrong grouping. '大安 土 or 日' is (大安 and 土) or
  // 日, which is A plus D; if or bound tighter it would be A alone. 'not 友引 土' is A, where not (友引
  // 土) would give ABD.
  const struct {
    std::string condition;
    std::string holding;
  } kCases[] = {
      {"大安", "AB"},
      {"大安 土,日,祝", "AB"},  // a choice binds tighter than the words beside it
      {"大安 and (土 or 日 or 祝)", "AB"},
      {"大安&(土|日|祝)", "AB"},
      {"（大安、先勝）　土・日", "AD"},
      {"大安 土", "A"},
      {"大安 土 or 日", "AD"},  // or binds loosest
      {"大安 土 | 先勝", "AD"},
      {"一粒万倍日 天赦日", "C"},
      {"一粒万倍日", "AC"},
      {"not 友引 土", "A"},  // not binds tighter than and
      {"!友引 土", "A"},
      {"NOT 友引 AND 土", "A"},
      {"not 大安,友引", "D"},
      {"not (大安 土)", "BCD"},
      {"not not 大安", "AB"},
      {"sat", "AC"},
      {"Sun or wed", "BD"},
      {"祝日", "B"},
      {"祝 or 土用の丑の日", "BC"},
      {"立春", "D"},
      {"((大安))", "AB"},
  };
  const Days days;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.condition);
    EXPECT_EQ(days.Holding(ParseCondition(c.condition)), c.holding);
  }
}

TEST(ParseCondition, EveryNameOfTheAlmanacIsAWord) {
  for (const std::string_view name : SenjitsuNames) EXPECT_NO_THROW(ParseCondition(name)) << name;
  for (const std::string_view name : ZassetsuNames) EXPECT_NO_THROW(ParseCondition(name)) << name;
  for (const std::string_view name : SolarTermNames) EXPECT_NO_THROW(ParseCondition(name)) << name;
  for (const std::string_view name : DayLabelNames) EXPECT_NO_THROW(ParseCondition(name)) << name;
}

// Exceptions other than UsageError are not caught, so they fail the calling test instead of
// passing as a refusal.
std::string RefusalOf(const std::string& condition) {
  try {
    ParseCondition(condition);
  } catch (const UsageError& error) {
    return error.what();
  }
  // Equals no expected message, so a condition that parses by mistake fails the comparison.
  return "accepted";
}

TEST(ParseCondition, MistakesAreNamed) {
  // The condition is quoted only where a shell would need it: not and 大安,,土 appear bare, those
  // with a space or parenthesis in quotes.
  const struct {
    std::string condition;
    std::string message;
  } kCases[] = {
      {"", "condition '' is empty; give words such as '大安 土,日,祝'"},
      {"  ", "condition '  ' is empty; give words such as '大安 土,日,祝'"},
      {"(大安", "condition '(大安' has '(' without its ')'"},
      {"大安)", "condition '大安)' has ')' without its '('"},
      {"大安 or", "condition '大安 or' ends where a word should follow"},
      {"not", "condition not ends where a word should follow"},
      {"大安 &", "condition '大安 &' ends where a word should follow"},
      {"大安,,土", "condition 大安,,土 has , where a word should be"},
      {"or 大安", "condition 'or 大安' has or where a word should be"},
      {"()", "condition '()' has ')' where a word should be"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.condition);
    EXPECT_EQ(RefusalOf(c.condition), c.message);
  }
}

TEST(ParseCondition, AnUnknownWordIsNamedWithEveryKnownOne) {
  // 土曜 is refused as one word, not read as 土 with a remainder.
  const std::string message = RefusalOf("大安 土曜 or 日");
  EXPECT_TRUE(
      message.starts_with("condition '大安 土曜 or 日' has the unknown word 土曜; known: "
                          "先勝 友引 先負 仏滅 大安 赤口 日 月 火 水 木 金 土 "
                          "SUN MON TUE WED THU FRI SAT 祝 祝日 一粒万倍日 "))
      << message;
  // The opening of the list is checked in order above; for these names only their presence
  // matters.
  for (const std::string_view name : ZassetsuNames) EXPECT_NE(message.find(name), message.npos);
  for (const std::string_view name : SolarTermNames) EXPECT_NE(message.find(name), message.npos);
  EXPECT_EQ(message.find('\n'), message.npos);
  // A control character in the word is shown as an escape.
  EXPECT_TRUE(RefusalOf("大安\x1b")
                  .starts_with("condition $'大安\\033' has the unknown word $'大安\\033'"));
}

}  // namespace
}  // namespace sovaki::cli
