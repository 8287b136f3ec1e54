// Where a form's text goes: the output file or standard output, or a string
// in tests. Long outputs are written piece by piece, never held whole.
#pragma once

#include <string>
#include <string_view>

namespace sovaki::cli {

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Write(std::string_view text) = 0;
};

class StringSink final : public Sink {
 public:
  void Write(std::string_view text) override { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace sovaki::cli
