/*
 * Reads a typed date in stages: full-width characters are folded to ASCII, an era is taken off the
 * front, the rest is cut into tokens, and the tokens are matched against the accepted shapes. Only
 * then are the numbers checked, in the order year, month, day, era span, because the later checks
 * rely on the earlier ones. The first stage that fails ends the reading with a DateEntry that
 * carries a Japanese message.
 */
#include "calendar/date_entry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/wareki.h"
#include "calendar/year_table.h"

namespace sovaki {
namespace {

constexpr std::string_view kExamples =
    "例: 2026-12-20、2026/12、令和8年12月20日、R8.12.20、昭和39年10月";

// The letters of the eras since 明治, as they are abbreviated.
constexpr std::array<std::pair<char, std::string_view>, 5> kEraLetters = {{
    {'M', "明治"},
    {'T', "大正"},
    {'S', "昭和"},
    {'H', "平成"},
    {'R', "令和"},
}};

// Leading zeros count as digits too, so "0002026" is refused.
constexpr int kMaxDigits = 6;

// Gannen is the sign 元. It is kept apart from Number so that ReadParts can accept it as a year
// after an era and nowhere else.
enum class TokenKind { Number, Gannen, Dash, Slash, Dot, Nen, Gatsu, Nichi, Space };

struct Token {
  TokenKind Kind;
  int Value = 0;  // of a Number
};

// Full-width ASCII (U+FF01..U+FF5E) as ASCII and the ideographic space as a
// space: what a Japanese input method types in full width.
std::string HalfWidth(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Read as unsigned because plain char may be signed, and bytes from 0x80 up would then compare
    // as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (i + 2 < text.size() && byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x81 &&
        byte(2) <= 0xBF) {
      // UTF-8 writes U+FF01..U+FF3F as EF BC 81..BF, which become 0x21..0x5F. Full-width ０ ends in
      // 0x90, and 0x90 − 0x81 + 0x21 = 0x30, '0'.
      out += static_cast<char>(byte(2) - 0x81 + 0x21);
      // Skips two of the three bytes; the loop's own step passes the last.
      i += 2;
    } else if (i + 2 < text.size() && byte(0) == 0xEF && byte(1) == 0xBD && byte(2) >= 0x80 &&
               byte(2) <= 0x9E) {
      // U+FF40..U+FF5E continue as EF BD 80..9E and become 0x60..0x7E: full-width ｒ ends in 0x92,
      // giving 0x72, 'r'.
      out += static_cast<char>(byte(2) - 0x80 + 0x60);
      i += 2;
    } else if (i + 2 < text.size() && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
      out += ' ';
      i += 2;
    } else {
      // Other characters are copied byte by byte, so 年 or 令和 comes through unchanged.
      out += text[i];
    }
  }
  return out;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Leaves `text` as it was when the prefix is not there, so callers can try one prefix after
// another.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The era named at the start of `text`, taken off it.
std::optional<std::size_t> TakeEra(std::string_view& text) {
  for (std::size_t e = 0; e < Eras.size(); ++e) {
    if (TakePrefix(text, Eras[e].Name)) return e;
  }
  if (text.empty()) return std::nullopt;
  // Clearing bit 0x20 turns 'r' (0x72) into 'R' (0x52), so both cases match the table.
  const char letter = static_cast<char>(text.front() & ~0x20);  // upper case
  for (const auto& [abbreviation, name] : kEraLetters) {
    if (letter != abbreviation) continue;
    text.remove_prefix(1);
    // The letters are tied to era names rather than positions, so the index is looked up in Eras.
    for (std::size_t e = 0; e < Eras.size(); ++e) {
      if (Eras[e].Name == name) return e;
    }
  }
  return std::nullopt;
}

// The tokens of the rest of the entry, or nothing when a character is none
// of them.
std::optional<std::vector<Token>> Tokens(std::string_view text) {
  constexpr std::array<std::pair<std::string_view, TokenKind>, 8> kWords = {{
      {"元", TokenKind::Gannen},
      {"-", TokenKind::Dash},
      {"/", TokenKind::Slash},
      {".", TokenKind::Dot},
      {"年", TokenKind::Nen},
      {"月", TokenKind::Gatsu},
      {"日", TokenKind::Nichi},
      {" ", TokenKind::Space},
  }};
  std::vector<Token> tokens;
  while (!text.empty()) {
    if (text.front() >= '0' && text.front() <= '9') {
      int value = 0;
      int digits = 0;
      while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        // No year, month or day has so many digits; and no int overflows.
        if (++digits > kMaxDigits) return std::nullopt;
      }
      tokens.push_back({TokenKind::Number, value});
      continue;
    }
    // Signs are compared as whole UTF-8 strings, and as many bytes are removed as the matched one
    // has.
    const auto word = std::find_if(kWords.begin(), kWords.end(),
                                   [&](const auto& w) { return text.starts_with(w.first); });
    if (word == kWords.end()) return std::nullopt;
    text.remove_prefix(word->first.size());
    // Spaces around the signs are allowed; between two numbers a space
    // stays a token and makes the entry unreadable.
    if (word->second == TokenKind::Space &&
        (tokens.empty() || tokens.back().Kind == TokenKind::Space)) {
      continue;
    }
    tokens.push_back({word->second});
  }
  // A space before a sign or after the last part says nothing.
  std::vector<Token> kept;
  // "2026 - 12" loses both spaces, since neither stands between two numbers. "2026 12" keeps its
  // space, and ReadParts then finds no shape for it.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const bool nextIsNumber = i + 1 < tokens.size() && tokens[i + 1].Kind == TokenKind::Number;
    const bool afterNumber = !kept.empty() && kept.back().Kind == TokenKind::Number;
    if (tokens[i].Kind == TokenKind::Space && !(afterNumber && nextIsNumber)) continue;
    kept.push_back(tokens[i]);
  }
  return kept;
}

// The numbers as typed, not yet checked against any range. After an era, Year is the year of that
// era, not the Gregorian one.
struct Parts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool HasDay = false;  // a date, not a month
};

// Year, month and an optional day: "Y年M月[D日]", or "Y?M[?D]" with one
// sign ? of - / . throughout. The year may be 元 (1) where `eraGiven`.
std::optional<Parts> ReadParts(const std::vector<Token>& t, bool eraGiven) {
  const auto number = [&](std::size_t i) {
    return i < t.size() && (t[i].Kind == TokenKind::Number ||
                            (i == 0 && eraGiven && t[i].Kind == TokenKind::Gannen));
  };
  const auto is = [&](std::size_t i, TokenKind kind) { return i < t.size() && t[i].Kind == kind; };
  const auto value = [&](std::size_t i) { return t[i].Kind == TokenKind::Gannen ? 1 : t[i].Value; };
  // Each accepted shape has its year at token 0 and its month at token 2. The test also proves
  // that both exist before `value`, which does not check its index, reads them.
  if (!number(0) || !number(2)) return std::nullopt;
  if (is(1, TokenKind::Nen) && is(3, TokenKind::Gatsu)) {
    if (t.size() == 4) return Parts{value(0), value(2), 0, false};
    if (t.size() == 6 && number(4) && is(5, TokenKind::Nichi)) {
      return Parts{value(0), value(2), value(4), true};
    }
    return std::nullopt;
  }
  if (t.size() < 3 ||
      !(is(1, TokenKind::Dash) || is(1, TokenKind::Slash) || is(1, TokenKind::Dot))) {
    return std::nullopt;
  }
  if (t.size() == 3) return Parts{value(0), value(2), 0, false};
  // The second sign has to equal the first, so "2026-12/20" is refused.
  if (t.size() == 5 && is(3, t[1].Kind) && number(4)) {
    return Parts{value(0), value(2), value(4), true};
  }
  return std::nullopt;
}

bool Before(const CivilDate& a, const CivilDate& b) {
  return std::tie(a.Year, a.Month, a.Day) < std::tie(b.Year, b.Month, b.Day);
}

// Borrows from the month or the year where needed: 1 May 2019 gives 30 April 2019.
CivilDate DayBefore(const CivilDate& date) {
  if (date.Day > 1) return {date.Year, date.Month, date.Day - 1};
  if (date.Month > 1) return {date.Year, date.Month - 1, DaysInMonth(date.Year, date.Month - 1)};
  return {date.Year - 1, 12, 31};
}

std::string DateText(const CivilDate& date) {
  return std::to_string(date.Year) + "年" + std::to_string(date.Month) + "月" +
         std::to_string(date.Day) + "日";
}

std::string EraYearText(std::size_t era, int year) {
  return std::string(Eras[era].Name) + (year == 1 ? std::string("元") : std::to_string(year)) +
         "年";
}

DateEntry Failure(std::string message) { return {0, 0, 0, std::move(message)}; }

// Why a date or month by era does not lie in its era, or empty when it does.
std::string OutsideEra(std::size_t era, const Parts& typed, int year) {
  // A month is treated as the span from its first to its last day and a date as a span of one day,
  // so one overlap test serves both.
  const CivilDate first =
      typed.HasDay ? CivilDate{year, typed.Month, typed.Day} : CivilDate{year, typed.Month, 1};
  const CivilDate last =
      typed.HasDay ? first : CivilDate{year, typed.Month, DaysInMonth(year, typed.Month)};
  const bool beforeStart = Before(last, Eras[era].Start);
  // The next era's first day no longer belongs to this one, and the last era in the table has no
  // end. 昭和64年1月 begins on 1 January 1989, before 平成 starts on the 8th, and is accepted; 昭和64年1月8日
  // is refused.
  const bool afterEnd = era + 1 < Eras.size() && !Before(first, Eras[era + 1].Start);
  if (!beforeStart && !afterEnd) return {};
  std::string span = std::string(Eras[era].Name) + "は" + DateText(Eras[era].Start) + "から";
  if (era + 1 < Eras.size()) span += DateText(DayBefore(Eras[era + 1].Start)) + "まで";
  std::string asTyped = EraYearText(era, typed.Year) + std::to_string(typed.Month) + "月";
  if (typed.HasDay) asTyped += std::to_string(typed.Day) + "日";
  return asTyped + "はありません（" + span + "）。";
}

}  // namespace

DateEntry ReadDateEntry(std::string_view text) {
  // Owns the characters that `rest` points into, so it has to live as long as the parsing does.
  const std::string halfWidth = HalfWidth(text);
  std::string_view rest = Trimmed(halfWidth);
  if (rest.empty()) return Failure("日付か年月を入力してください。" + std::string(kExamples));
  // Copied before the era is taken off `rest`, so that the message quotes the entry in full.
  const std::string whole(rest);
  const auto unreadable = [&] {
    return Failure("「" + whole + "」は日付としても年月としても読めません。" +
                   std::string(kExamples));
  };

  const std::optional<std::size_t> era = TakeEra(rest);
  // A letter still in front here is one that TakeEra did not know. It gets a message of its own
  // before Tokens would turn it down as merely unreadable.
  if (!era && !rest.empty() && ((rest.front() | 0x20) >= 'a' && (rest.front() | 0x20) <= 'z')) {
    return Failure("「" + std::string(1, rest.front()) +
                   "」は元号の略号ではありません（M 明治、T 大正、S 昭和、H 平成、R 令和）。");
  }
  const std::optional<std::vector<Token>> tokens = Tokens(Trimmed(rest));
  if (!tokens) return unreadable();
  const std::optional<Parts> parts = ReadParts(*tokens, era.has_value());
  if (!parts) return unreadable();

  int year = parts->Year;
  std::string yearText = std::to_string(year) + "年";
  if (era) {
    yearText = EraYearText(*era, parts->Year);
    if (parts->Year < 1) return Failure(yearText + "はありません（元号の年は元年から）。");
    // Year 1 is the era's first Gregorian year, hence the − 1: 令和8年 is 2019 + 8 − 1 = 2026.
    year = Eras[*era].FirstYear + parts->Year - 1;
    if (year < kFirstGregorianWareki.Year) {
      return Failure(yearText +
                     "は旧暦の和暦です。西暦で入力してください（和暦で入力できるのは明治6年1月1日 "
                     "= 1873年1月1日から）。");
    }
    yearText += "（" + std::to_string(year) + "年）";
  }
  // The year and month checks must come before DaysInMonth, which throws for values outside its
  // range instead of giving a message.
  if (year < kFirstYear || year > kLastYear) {
    return Failure(yearText + "は範囲外です（" + std::to_string(kFirstYear) + "年から" +
                   std::to_string(kLastYear) + "年まで）。");
  }
  if (parts->Month < 1 || parts->Month > 12) {
    return Failure(std::to_string(parts->Month) + "月はありません（1月から12月まで）。");
  }
  const int days = DaysInMonth(year, parts->Month);
  if (parts->HasDay && (parts->Day < 1 || parts->Day > days)) {
    return Failure(yearText + std::to_string(parts->Month) + "月に" + std::to_string(parts->Day) +
                   "日はありません（" + std::to_string(parts->Month) + "月は" +
                   std::to_string(days) + "日まで）。");
  }
  // Runs last because OutsideEra compares real dates and itself asks for the month's length.
  if (era) {
    std::string outside = OutsideEra(*era, *parts, year);
    if (!outside.empty()) return Failure(std::move(outside));
  }
  // Day is 0 here when only a month was typed, as ReadParts left it.
  return {year, parts->Month, parts->Day, {}};
}

}  // namespace sovaki
