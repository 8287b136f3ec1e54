#include "printing/sheet_text.h"

namespace sovaki::printing {

std::string HeadingText(int year) { return std::to_string(year) + "年Sovaki"; }

// The blanks are appended to, not added in front with " " + text: for that
// GCC 12 at -O3 sees an overlap that cannot happen (-Wrestrict).
std::string MonthNumberText(int month) {
  const std::string text = std::string(" ").append(std::to_string(month));
  return text.substr(text.size() - 2);
}

std::string DayNumberText(int day) {
  return std::string(" ").append(std::to_string(day)).append(" ");
}

}  // namespace sovaki::printing
