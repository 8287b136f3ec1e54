#include "cli/display_width.h"

#include <algorithm>
#include <cstdint>

namespace sovaki::cli {
namespace {

// The East Asian Wide and Fullwidth blocks a calendar's text can meet; the
// box-drawing and other ambiguous characters stay narrow, as terminals draw
// them in a Japanese-less locale.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Length of the UTF-8 sequence that begins with `lead`; a stray
// continuation byte counts as one character of its own.
int SequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

}  // namespace

int DisplayWidth(std::string_view utf8) {
  int width = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead == 0x1B && i + 1 < utf8.size() && utf8[i + 1] == '[') {
      // A control sequence ends with its first byte in @..~.
      i += 2;
      while (i < utf8.size() && !(utf8[i] >= '@' && utf8[i] <= '~')) ++i;
      ++i;
      continue;
    }
    const int length = SequenceLength(lead);
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    width += IsWide(c) ? 2 : 1;
    i += static_cast<std::size_t>(length);
  }
  return width;
}

std::string PadRight(std::string_view text, int width) {
  std::string padded(text);
  padded.append(static_cast<std::size_t>(std::max(0, width - DisplayWidth(text))), ' ');
  return padded;
}

std::string Centre(std::string_view text, int width) {
  const int room = std::max(0, width - DisplayWidth(text));
  std::string centred(static_cast<std::size_t>(room / 2), ' ');
  centred += text;
  centred.append(static_cast<std::size_t>(room - room / 2), ' ');
  return centred;
}

}  // namespace sovaki::cli
