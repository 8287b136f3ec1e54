/*
 * Builds the message from the argument's name, value and bounds, such as "month 13 outside 1..12",
 * and throws it.
 */
#include "calendar/checks.h"

#include <stdexcept>
#include <string>

namespace sovaki::detail {

void ThrowOutsideRange(std::string_view name, int value, int low, int high) {
  throw std::out_of_range(std::string(name) + " " + std::to_string(value) + " outside " +
                          std::to_string(low) + ".." + std::to_string(high));
}

}  // namespace sovaki::detail
