// Arguments as messages show them: plain where a shell reads them the same,
// quoted where not, escaped where a terminal would obey them.
#include "cli/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace sovaki::cli {
namespace {

TEST(Quoted, ShowsEveryArgumentOnOneLineAndSendsNoControlCharacter) {
  const struct {
    std::string text, shown;
  } kCases[] = {
      {"2026", "2026"},
      {"/tmp/out-1.ics", "/tmp/out-1.ics"},
      {"--color=auto", "--color=auto"},
      {"", "''"},
      {"a b", "'a b'"},
      {"it's", "'it'\\''s'"},
      {"$HOME", "'$HOME'"},
      {"2026年", "2026年"},  // letters of any script read the same
      {"2026\n", "$'2026\\n'"},
      {"\x1b[2J", "$'\\033[2J'"},
      {"tab\there", "$'tab\\there'"},
      {"\x7f", "$'\\177'"},
      {"it's\n", "$'it\\'s\\n'"},
      {"back\\slash\r", "$'back\\\\slash\\r'"},
      // C1 controls (CSI here) are escaped like C0 ones, byte by byte.
      {"\xc2\x9b"
       "2J",
       "$'\\302\\2332J'"},
      // So are bytes that are no UTF-8, also a sequence cut short; the
      // characters around them stay as they are.
      {"\xff", "$'\\377'"},
      {"月\xe6\x9c", "$'月\\346\\234'"},
      {"\xc0\xaf", "$'\\300\\257'"},           // an overlong '/'
      {"\xed\xa0\x80", "$'\\355\\240\\200'"},  // a surrogate
  };
  for (const auto& c : kCases) EXPECT_EQ(Quoted(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace sovaki::cli
