#include "printing/sheet_text.h"

namespace sovaki::printing {

std::string HeadingText(int year) { return std::to_string(year) + "年Sovaki"; }

std::string MonthNumberText(int month) {
  const std::string text = " " + std::to_string(month);
  return text.substr(text.size() - 2);
}

std::string DayNumberText(int day) { return " " + std::to_string(day) + " "; }

}  // namespace sovaki::printing
