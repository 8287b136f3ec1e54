// The form turns wheel events into whole notches: a mouse's 120 units are
// one, a touchpad's small deltas count once their sum reaches a notch, and
// what was turned with Ctrl held does not add to what is turned without.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "toolkit/form.h"

namespace sovaki::toolkit {
namespace {

class WheelForm final : public Form {
 public:
  std::vector<std::string> notches;

 protected:
  void MouseWheel(int count, bool control) override {
    notches.push_back((control ? "ctrl " : "") + std::to_string(count));
  }
};

void Turn(QWidget& widget, int delta, bool control) {
  const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
  QWheelEvent event(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                    control ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
}

TEST(FormWheelTest, WholeNotchesOnly) {
  const struct {
    const char* name;
    std::vector<std::pair<int, bool>> turns;  // delta, Ctrl held
    std::vector<std::string> notches;
  } kCases[] = {
      {"one notch each way", {{-120, false}, {120, false}}, {"-1", "1"}},
      {"a fast mouse", {{-360, false}}, {"-3"}},
      {"a touchpad",
       {{-30, false}, {-30, false}, {-30, false}, {-30, false}, {-30, false}},
       {"-1"}},
      {"back and forth", {{60, false}, {-60, false}, {60, false}, {60, false}}, {"1"}},
      {"with Ctrl", {{-120, true}, {-40, true}, {-80, true}}, {"ctrl -1", "ctrl -1"}},
      {"Ctrl let go halfway", {{-60, true}, {-60, false}, {-60, false}}, {"-1"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WheelForm form;
    form.SetInnerSize(3000, 3000);
    form.Show();
    for (const auto& [delta, control] : c.turns) Turn(form, delta, control);
    EXPECT_EQ(form.notches, c.notches);
  }
}

}  // namespace
}  // namespace sovaki::toolkit
