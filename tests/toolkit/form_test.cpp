// The form's events and sizes: Initialize, Load and the first Resize in that
// order; a size assignment raising Resize before it returns, also from
// inside Resize; a minimised form reading 0 x 0 and refusing to be sized; the
// menus' font.
#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "ports/error.h"
#include "ports/faces.h"

namespace sovaki::toolkit {
namespace {

class RecordingForm final : public Form {
 public:
  std::vector<std::string> events;
  // Inner height to grow to from inside Resize, once.
  float growTo = 0;

 protected:
  void Initialize() override { events.push_back("Initialize"); }
  void Load() override { events.push_back("Load"); }
  void Resize() override {
    events.push_back("Resize " + std::to_string(static_cast<int>(ScaleHeight())));
    if (growTo > 0 && ScaleHeight() < growTo) {
      const float target = growTo;
      growTo = 0;
      SetHeight(Height() - ScaleHeight() + target);
      events.push_back("after SetHeight " + std::to_string(static_cast<int>(ScaleHeight())));
    }
  }
};

TEST(FormTest, TheMenusAskForTheInstalledFaceOfTheApplicationsFont) {
  const QFont before = QApplication::font();
  QApplication::setFont(QFont(QString::fromUtf8(ports::kPropGothic), 9));
  RecordingForm form;
  QMenu* menu = form.AddMenu("File");
  QMenu* submenu = form.AddSubmenu(menu, "Mode");
  QApplication::setFont(before);

  const QFont bar = form.menuBar()->font();
  // Qt keeps the substitutes' names in lower case, and matches them so.
  ASSERT_EQ(bar.families().size(), 1);
  EXPECT_EQ(bar.families().first().toLower(), "ipapgothic");
  EXPECT_EQ(bar.pointSizeF(), 9);
  EXPECT_EQ(menu->font(), bar);
  EXPECT_EQ(submenu->font(), bar);
}

TEST(FormTest, InitializeAndLoadComeBeforeTheFirstResize) {
  RecordingForm form;
  form.AddMenu("File");
  form.SetInnerSize(3000, 1500);
  EXPECT_TRUE(form.events.empty());
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_GE(form.events.size(), 3u);
  EXPECT_EQ(form.events[0], "Initialize");
  EXPECT_EQ(form.events[1], "Load");
  EXPECT_EQ(form.events[2], "Resize 1500");

  form.events.clear();
  form.Show();  // a second showing loads nothing again
  for (const std::string& e : form.events) EXPECT_EQ(e.rfind("Resize", 0), 0u) << e;
}

TEST(FormTest, SizeAssignmentInsideResizeIsLaidOutBeforeItReturns) {
  RecordingForm form;
  form.AddMenu("File");
  form.SetInnerSize(3000, 1500);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.events.clear();

  form.growTo = 2400;
  form.resize(form.width(), form.height() - 40);  // 900 twips high inside
  const std::vector<std::string> expected = {"Resize 900", "Resize 2400", "after SetHeight 2400"};
  EXPECT_EQ(form.events, expected);
  EXPECT_FLOAT_EQ(form.ScaleHeight(), 2400);
}

TEST(FormTest, MinimisedFormReadsZeroAndCannotBeSized) {
  RecordingForm form;
  form.SetInnerSize(3000, 1500);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.showMinimized();
  EXPECT_FLOAT_EQ(form.ScaleWidth(), 0);
  EXPECT_FLOAT_EQ(form.ScaleHeight(), 0);
  for (auto assign : {&Form::SetWidth, &Form::SetHeight}) {
    try {
      (form.*assign)(6000);
      ADD_FAILURE() << "a minimised form was sized";
    } catch (const ports::Error& e) {
      EXPECT_EQ(e.Number(), ports::kInvalidInCurrentState);
    }
  }
  form.showNormal();
  EXPECT_FLOAT_EQ(form.ScaleWidth(), 3000);
}

}  // namespace
}  // namespace sovaki::toolkit
