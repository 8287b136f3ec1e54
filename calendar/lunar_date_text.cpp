/*
 * Writes a lunar date in Japanese, with 閏 before a leap month's number, as in 旧暦閏2月15日.
 */
#include <string>

#include "calendar/calendar.h"

namespace sovaki {

std::string LunarDateText(const LunarDate& date) {
  std::string text = "旧暦";
  if (date.IsLeapMonth) text += "閏";
  text += std::to_string(date.LunarMonth);
  text += "月";
  text += std::to_string(date.LunarDay);
  text += "日";
  return text;
}

}  // namespace sovaki
