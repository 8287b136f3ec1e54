// A message to the user, behind an interface so that tests can read it
// without a person to close it.
#pragma once

#include <string>

namespace sovaki::ports {

class MessageBox {
 public:
  virtual ~MessageBox() = default;

  // Shows `text` under `title` (both UTF-8) with an OK button and no icon,
  // and returns once the user has closed it.
  virtual void Show(const std::string& text, const std::string& title) = 0;
};

}  // namespace sovaki::ports
