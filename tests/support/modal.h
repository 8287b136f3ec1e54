// Tests of modal windows. A modal window runs its own event loop, so a test
// acts on it from a timer; if the window never opens, or the test's actions
// fail to close it, the loop would run for ever. RunModal gives every such
// test a watchdog: the run fails, and the window is closed, instead.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <chrono>
#include <functional>

namespace sovaki::testing {

// How long a modal window may stay open before the watchdog closes it.
inline constexpr std::chrono::milliseconds kModalDeadline{5000};

// Calls `open`, which shows a modal window and returns once it is closed;
// hands the active modal widget (or nullptr, if none came up) to `whileOpen`
// as soon as the window's loop runs. `whileOpen` is expected to close the
// window; one that fails fatally has it closed at once, and one still open at
// the deadline is closed by the watchdog and fails the test. An `open` that
// returns before any loop ran fails the test too.
void RunModal(const std::function<void()>& open, const std::function<void(QWidget*)>& whileOpen);

// RunModal for a window of a known class: fails the test, and closes what
// came up, when the modal widget is missing or of another class.
template <class Window>
void WhileModal(const std::function<void()>& open, const std::function<void(Window&)>& whileOpen) {
  RunModal(open, [&](QWidget* modal) {
    auto* window = qobject_cast<Window*>(modal);
    ASSERT_NE(window, nullptr) << "the modal window is missing or of another class";
    whileOpen(*window);
  });
}

}  // namespace sovaki::testing
