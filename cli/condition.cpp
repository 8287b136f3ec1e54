/*
 * Turns the text of a condition into one DayCondition in two passes. Tokens cuts the text into
 * signs and words and closes the list with an end token; Parser then walks that list one token at
 * a time, each level of the grammar calling the next tighter one and joining the results with Or,
 * And and Not. Words are looked up in a table built at first use. Whatever does not fit leaves
 * through Fail as a UsageError. Tokens are views into the caller's text, which must outlive the
 * parsing.
 */
#include "cli/condition.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/quoted.h"

namespace sovaki::cli {
namespace {

// A word as typed and what it asks for. Two words may share a condition, as 祝 and 祝日 do.
struct KnownWord {
  std::string Name;
  DayCondition Condition;
};

// Changes ASCII letters only. The bytes of a Japanese character in UTF-8 all lie above that range,
// so such names pass through unharmed.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// Every word in the order the message lists them.
std::vector<KnownWord> BuildKnownWords() {
  std::vector<KnownWord> words;
  for (int16_t label = 0; label < 6; ++label) {
    words.push_back(
        {std::string(DayLabelNames[static_cast<std::size_t>(label)]), DayCondition::Label(label)});
  }
  // Sunday first, as a week is read; WeekdayNames counts from Friday.
  for (const int16_t weekday : {2, 3, 4, 5, 6, 0, 1}) {
    // With Friday as 0, Saturday is 1 and Sunday 2, hence the list 2 to 6, then 0 and 1.
    words.push_back({std::string(WeekdayNames[0][static_cast<std::size_t>(weekday)]),
                     DayCondition::Weekday(weekday)});
  }
  for (const int16_t weekday : {2, 3, 4, 5, 6, 0, 1}) {
    words.push_back({std::string(WeekdayNames[1][static_cast<std::size_t>(weekday)]),
                     DayCondition::Weekday(weekday)});
  }
  words.push_back({"祝", DayCondition::Holiday()});
  words.push_back({"祝日", DayCondition::Holiday()});
  // The index becomes the enum value, so the name table must stay in the order of the enum; the
  // same goes for the 雑節 below.
  for (std::size_t note = 0; note < SenjitsuNames.size(); ++note) {
    words.push_back(
        {std::string(SenjitsuNames[note]), DayCondition::Of(static_cast<Senjitsu>(note))});
  }
  for (std::size_t note = 0; note < ZassetsuNames.size(); ++note) {
    words.push_back(
        {std::string(ZassetsuNames[note]), DayCondition::Of(static_cast<Zassetsu>(note))});
  }
  // The terms from 立春, as the year of an almanac runs.
  for (int16_t k = 0; k < 24; ++k) {
    // The remainder leads from term 23 back to term 0, so each of the 24 terms is listed once.
    const auto term = static_cast<int16_t>((kRisshun + k) % 24);
    words.push_back(
        {std::string(SolarTermNames[static_cast<std::size_t>(term)]), DayCondition::Term(term)});
  }
  return words;
}

const std::vector<KnownWord>& KnownWords() {
  // Built on the first call and kept, so the name tables are not read while the program's other
  // globals are still being set up.
  static const std::vector<KnownWord> words = BuildKnownWords();
  return words;
}

std::string KnownWordList() {
  std::string list;
  for (const KnownWord& word : KnownWords()) {
    if (!list.empty()) list += ' ';
    list += word.Name;
  }
  return list;
}

enum class Sign { kWord, kOpen, kClose, kChoice, kNot, kAnd, kOr, kEnd };

// Text is a view into the condition as typed, so messages show the user's own spelling; it is
// empty for kEnd.
struct Token {
  cli::Sign Sign;
  std::string_view Text;
};

// The signs that end a word, each as the token it is.
const std::pair<std::string_view, Sign> kSigns[] = {
    {"(", Sign::kOpen},   {")", Sign::kClose},   {"（", Sign::kOpen},   {"）", Sign::kClose},
    {",", Sign::kChoice}, {"、", Sign::kChoice}, {"・", Sign::kChoice}, {"，", Sign::kChoice},
    {"!", Sign::kNot},    {"&", Sign::kAnd},     {"|", Sign::kOr},
};
const std::string_view kBlanks[] = {" ", "\t", "\n", "　"};

// "not 友引 土" gives kNot, kWord, kWord, kEnd. Blanks only separate and yield no token.
std::vector<Token> Tokens(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t wordStart = 0;
  const auto endWord = [&](std::size_t at) {
    // Nothing lies between two neighbouring separators, as in ", ", so no empty word is made.
    if (at > wordStart) {
      const std::string_view word = text.substr(wordStart, at - wordStart);
      const std::string lowered = Lowered(word);
      // Compared as a whole word, so a longer word that merely begins with "or" stays a word.
      const Sign sign = lowered == "and"   ? Sign::kAnd
                        : lowered == "or"  ? Sign::kOr
                        : lowered == "not" ? Sign::kNot
                                           : Sign::kWord;
      tokens.push_back({sign, word});
    }
  };
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    for (const std::string_view blank : kBlanks) {
      if (text.substr(at).starts_with(blank)) length = blank.size();
    }
    std::optional<Token> sign;
    for (const auto& [spelling, kind] : kSigns) {
      if (text.substr(at).starts_with(spelling)) {
        length = spelling.size();
        sign = Token{kind, text.substr(at, length)};
      }
    }
    if (length == 0) {
      // Moving by single bytes cannot find a sign inside a character, because a UTF-8 continuation
      // byte never equals the first byte of a sign.
      ++at;
      continue;
    }
    endWord(at);
    if (sign) tokens.push_back(*sign);
    at += length;
    wordStart = at;
  }
  endWord(text.size());
  // The end token lets Peek look ahead without a bounds check: the places that may take it throw
  // right after.
  tokens.push_back({Sign::kEnd, {}});
  return tokens;
}

// A recursive descent over the grammar of condition.h, loosest first.
class Parser {
 public:
  Parser(std::string_view text) : text_(text), tokens_(Tokens(text)) {}

  DayCondition Whole() {
    // Checked first, so that empty or blank text gets this message and not the one Single has for
    // a missing word.
    if (Peek().Sign == Sign::kEnd) Fail("is empty; give words such as '大安 土,日,祝'");
    DayCondition condition = Either();
    // Either stops at a token it cannot use; a ')' left over here was never opened, since Single
    // takes the one that belongs to its '('.
    if (Peek().Sign == Sign::kClose) Fail("has " + Quoted(Peek().Text) + " without its '('");
    if (Peek().Sign != Sign::kEnd) Fail("has " + Quoted(Peek().Text) + " where it should end");
    return condition;
  }

 private:
  const Token& Peek() const { return tokens_[next_]; }
  const Token& Take() { return tokens_[next_++]; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw UsageError("condition " + Quoted(text_) + " " + what);
  }

  DayCondition Either() {
    DayCondition condition = Both();
    while (Peek().Sign == Sign::kOr) {
      Take();
      condition = Or(std::move(condition), Both());
    }
    return condition;
  }

  // Words side by side count as joined by "and": in "大安 土" the second word continues the loop with
  // no sign to take. After a written "and" an operand must follow, or Single fails.
  DayCondition Both() {
    DayCondition condition = Negated();
    for (;;) {
      const Sign sign = Peek().Sign;
      if (sign == Sign::kAnd) {
        Take();
      } else if (sign != Sign::kWord && sign != Sign::kOpen && sign != Sign::kNot) {
        return condition;
      }
      condition = And(std::move(condition), Negated());
    }
  }

  // Calls itself, so "not not A" is accepted. What it negates is a whole choice: "not 土,日" means
  // neither day.
  DayCondition Negated() {
    if (Peek().Sign != Sign::kNot) return Choice();
    Take();
    return Not(Negated());
  }

  // The operands are single words or groups, so "土,not 日" is refused while "土,(not 日)" is taken.
  DayCondition Choice() {
    DayCondition condition = Single();
    while (Peek().Sign == Sign::kChoice) {
      Take();
      condition = Or(std::move(condition), Single());
    }
    return condition;
  }

  DayCondition Single() {
    // The reference stays good through the nested calls because tokens_ is not changed after
    // construction.
    const Token& token = Take();
    switch (token.Sign) {
      case Sign::kWord:
        return Known(token.Text);
      case Sign::kOpen: {
        // A group starts again at the loosest level. Both widths of bracket give the same signs,
        // so "（土)" closes properly.
        DayCondition condition = Either();
        if (Take().Sign != Sign::kClose) Fail("has " + Quoted(token.Text) + " without its ')'");
        return condition;
      }
      case Sign::kEnd:
        Fail("ends where a word should follow");
      default:
        Fail("has " + Quoted(token.Text) + " where a word should be");
    }
  }

  // Both sides are lowered, so "sun" finds SUN. The whole name must match, and the first match in
  // the table wins.
  DayCondition Known(std::string_view word) const {
    const std::string lowered = Lowered(word);
    for (const KnownWord& known : KnownWords()) {
      if (Lowered(known.Name) == lowered) return known.Condition;
    }
    Fail("has the unknown word " + Quoted(word) + "; known: " + KnownWordList());
  }

  std::string_view text_;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

}  // namespace

DayCondition ParseCondition(std::string_view text) { return Parser(text).Whole(); }

}  // namespace sovaki::cli
