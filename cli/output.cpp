/*
 * Gathers small writes into pieces for the target; Commit must come last, since the destructor
 * drops whatever is still buffered.
 */
#include "cli/output.h"

namespace sovaki::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

Output::Output(const std::string& path) : target_(OpenOutputTarget(path)) {
  buffer_.reserve(kBufferSize);
}

Output::~Output() = default;

bool Output::TakesColor() const { return target_->TakesColor(); }

int Output::TerminalColumns() const { return target_->TerminalColumns(); }

void Output::Write(std::string_view text) {
  if (buffer_.size() + text.size() > kBufferSize) Flush();
  // Earlier text has just been flushed, so a large piece goes out at once and in order.
  if (text.size() >= kBufferSize) {
    buffer_ = text;
    Flush();
    return;
  }
  buffer_ += text;
}

void Output::Flush() {
  target_->Write(buffer_);
  buffer_.clear();
}

void Output::Commit() {
  Flush();
  target_->Commit();
}

}  // namespace sovaki::cli
