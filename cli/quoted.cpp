/*
 * Chooses between three spellings of an argument in one pass over its bytes, then builds the
 * chosen one. Unprintable bytes force the $'...' form, which a second pass writes; otherwise a
 * sign outside the plain set calls for simple quotes. Both passes step through non-ASCII text by
 * the same sequence check, so they agree on what is printable.
 */
#include "cli/quoted.h"

#include <cstdint>
#include <cstdio>

namespace sovaki::cli {
namespace {

bool IsPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("+,-./:=@_%^").find(static_cast<char>(c)) != std::string_view::npos;
}

// The length of the well-formed UTF-8 sequence at the front of `text` that
// is a printable character: 0 for a byte that starts none, and for the C1
// controls U+0080..U+009F, which some terminals obey as ESC sequences.
std::size_t PrintableSequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E5
  // B9 B4 goes 5, 0x179, 0x5E74, which is 年.
  uint32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // Indexed by length, to refuse overlong forms: E0 80 80 decodes to 0, below 0x800.
  const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool wellFormed =
      code >= smallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  return wellFormed && code > 0x9F ? length : 0;
}

std::string Escape(unsigned char c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\\':
      return "\\\\";
    case '\'':
      return "\\'";
    default: {
      char octal[5];
      // Three digits at all times, so that a digit following in the text is not read into the
      // escape: ESC and "7" give \0337. The longest, \377, fills the array with its terminating
      // zero.
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      return octal;
    }
  }
}

}  // namespace

std::string Quoted(std::string_view text) {
  bool plain = !text.empty();
  bool printable = true;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = PrintableSequence(text.substr(i));
      if (length == 0) printable = false;
      // After a bad byte only that byte is passed over, so a good sequence right behind it is
      // still recognised.
      i += length == 0 ? 1 : length;
      continue;
    }
    if (c < 0x20 || c == 0x7F) printable = false;
    if (!IsPlain(c)) plain = false;
    ++i;
  }
  if (plain && printable) return std::string(text);
  if (printable) {
    std::string quoted = "'";
    // Nothing can be escaped inside simple quotes, so they are closed, a quote is added and they
    // open again: it's becomes 'it'\''s'.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }
  std::string quoted = "$'";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c >= 0x80 ? PrintableSequence(text.substr(i)) : 0;
    if (length > 0) {
      quoted += text.substr(i, length);
      i += length;
    } else if (c < 0x20 || c >= 0x7F || c == '\\' || c == '\'') {
      quoted += Escape(c);
      ++i;
    } else {
      quoted += static_cast<char>(c);
      ++i;
    }
  }
  return quoted + "'";
}

}  // namespace sovaki::cli
