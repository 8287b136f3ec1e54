// The About box on the offscreen platform: as created, loaded on every
// showing, closed by OK, Enter, Escape and its close box, Enter pressing
// the button with the focus, centred on its owner with both frames
// counted, its platform line read whole, and open still after the
// system-information button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QSysInfo>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "about/frm_sovaki_about.h"
#include "tests/about/fake_registry.h"
#include "tests/about/fake_services.h"
#include "tests/support/modal.h"
#include "tests/support/only_child.h"
#include "toolkit/twips.h"

namespace sovaki {
namespace {

using namespace std::string_literals;

constexpr char kToolPath[] = "C:\\Windows\\System32\\msinfo32.exe";

class AboutBoxTest : public ::testing::Test {
 protected:
  // Shows a new box modally, over `owner` if given, and runs `whileOpen` on
  // it once it is up; the callback must close it.
  void ShowAbout(const std::function<void(frmSovakiAbout&)>& whileOpen, QWidget* owner = nullptr) {
    frmSovakiAbout about(services_);
    bool ran = false;
    testing::WhileModal<frmSovakiAbout>([&] { about.ShowModal(owner); },
                                        [&](frmSovakiAbout& shown) {
                                          ASSERT_EQ(&shown, &about);
                                          ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
                                          whileOpen(about);
                                          ran = true;
                                        });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(about.isVisible());
  }

  // The tool's full path in the registry, as Windows has it.
  void SetToolPath() {
    registry_.SetValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", ports::kRegSz,
                       kToolPath + "\0"s);
  }

  fakes::FakeRegistry registry_;
  fakes::FakeFileSystem files_;
  fakes::FakeProgramStarter starter_;
  fakes::FakeMessageBox messages_;
  SysInfoServices services_{registry_, files_, starter_, messages_};
};

void ExpectPlace(const toolkit::Control& c, float left, float top, float width, float height) {
  EXPECT_FLOAT_EQ(c.Left(), left);
  EXPECT_FLOAT_EQ(c.Top(), top);
  EXPECT_FLOAT_EQ(c.Width(), width);
  EXPECT_FLOAT_EQ(c.Height(), height);
}

TEST_F(AboutBoxTest, AsCreatedAndLoaded) {
  ShowAbout([](frmSovakiAbout& a) {
    EXPECT_EQ(a.windowTitle().toStdString(), "Sovakiのバージョン情報");
    EXPECT_FLOAT_EQ(a.ScaleWidth(), 4935);
    EXPECT_FLOAT_EQ(a.ScaleHeight(), 2280);
    EXPECT_EQ(a.minimumSize(), a.maximumSize());  // fixed border
    EXPECT_TRUE(a.windowFlags() & Qt::Dialog);
    EXPECT_FALSE(a.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(a.windowFlags() & Qt::WindowMinimizeButtonHint);

    const struct {
      toolkit::Label* label;
      const char* caption;  // nullptr: the running system's name
      const char* face;
      double size;
      bool bold;
      float left, top, width, height;
    } kLabels[] = {
        {a.lblTitle, "Sovaki", "ＭＳ ゴシック", 12.75, true, 1050, 150, 3765, 360},
        {a.lblVersion, "Version " SOVAKI_VERSION, "Arial", 11.25, false, 1080, 480, 3045, 360},
        {a.lblOS, nullptr, "Arial", 11.25, false, 1080, 720, 3045, 360},
        {a.lblDescription, "© 2026 The Sovaki authors", "Arial", 11.25, false, 1080, 960, 3405,
         360},
    };
    for (const auto& l : kLabels) {
      SCOPED_TRACE(l.label->Caption());
      if (l.caption != nullptr) {
        EXPECT_EQ(l.label->Caption(), l.caption);
      }
      EXPECT_EQ(l.label->Font().Name, l.face);
      EXPECT_EQ(l.label->Font().Size, l.size);
      EXPECT_EQ(l.label->Font().Bold, l.bold);
      ExpectPlace(*l.label, l.left, l.top, l.width, l.height);
    }

    // The running system, by its own name, shortened where it would not fit.
    const QString system = QStringLiteral("For ") + QSysInfo::prettyProductName();
    const QString os = QString::fromStdString(a.lblOS->Caption());
    EXPECT_TRUE(os == system || (os.endsWith(QChar(0x2026)) && system.startsWith(os.chopped(1))))
        << a.lblOS->Caption();
    EXPECT_LE(QFontMetrics(toolkit::ToQFont(a.lblOS->Font())).horizontalAdvance(os),
              a.lblOS->width());

    ExpectPlace(*a.picIcon, 300, 300, 480, 480);
    EXPECT_EQ(a.cmdOK->text().toStdString(), "OK");
    EXPECT_TRUE(a.cmdOK->isDefault());
    ExpectPlace(*a.cmdOK, 3240, 1455, 1590, 315);
    EXPECT_EQ(a.cmdSysInfo->text().toStdString(), "システム情報(&S)...");
    ExpectPlace(*a.cmdSysInfo, 3240, 1860, 1590, 315);
    // A click focuses either button, unlike the main window's.
    EXPECT_EQ(a.cmdOK->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(a.cmdSysInfo->focusPolicy(), Qt::StrongFocus);

    // The etched separator: grey above, white below, across the box.
    EXPECT_EQ(a.Line1[1]->Color(), 0x00808080u);
    EXPECT_FLOAT_EQ(a.Line1[1]->Y1(), 1305);
    EXPECT_EQ(a.Line1[0]->Color(), 0x00FFFFFFu);
    EXPECT_FLOAT_EQ(a.Line1[0]->Y1(), 1320);
    EXPECT_EQ(a.Line1[0]->WidthPixels(), 2);
    EXPECT_FLOAT_EQ(a.Line1[0]->X1(), 120);
    EXPECT_FLOAT_EQ(a.Line1[0]->X2(), 4815);
    a.cmdOK->click();
  });
}

TEST_F(AboutBoxTest, EveryControlIsFoundByItsName) {
  ShowAbout([](frmSovakiAbout& a) {
    EXPECT_EQ(a.objectName(), "frmSovakiAbout");
    const struct {
      const char* name;
      QWidget* control;
    } kControls[] = {
        {"picIcon", a.picIcon},
        {"lblTitle", a.lblTitle},
        {"lblVersion", a.lblVersion},
        {"lblOS", a.lblOS},
        {"lblDescription", a.lblDescription},
        {"Line1_0", a.Line1[0]},
        {"Line1_1", a.Line1[1]},
        {"cmdOK", a.cmdOK},
        {"cmdSysInfo", a.cmdSysInfo},
    };
    for (const auto& c : kControls) {
      EXPECT_EQ(testing::OnlyChild<QWidget>(a, c.name), c.control) << c.name;
    }
    a.cmdOK->click();
  });
}

TEST_F(AboutBoxTest, EachWayOfClosingEndsTheShowing) {
  const struct {
    const char* name;
    std::function<void(frmSovakiAbout&)> close;
  } kWays[] = {
      {"OK", [](frmSovakiAbout& a) { a.cmdOK->click(); }},
      {"Enter", [](frmSovakiAbout& a) { QTest::keyClick(&a, Qt::Key_Return); }},
      {"Escape", [](frmSovakiAbout& a) { QTest::keyClick(&a, Qt::Key_Escape); }},
      {"close box", [](frmSovakiAbout& a) { a.close(); }},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    ShowAbout([&](frmSovakiAbout& a) {
      EXPECT_EQ(a.lblVersion->Caption(), "Version " SOVAKI_VERSION);
      a.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
      way.close(a);
    });
  }
}

// A key as the window system sends it: to the widget with the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, key, modifiers);
}

TEST_F(AboutBoxTest, EnterPressesTheButtonThatHasTheFocus) {
  SetToolPath();
  ShowAbout([this](frmSovakiAbout& a) {
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    ASSERT_EQ(QApplication::focusWidget(), a.cmdOK);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), a.cmdSysInfo);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(a.isVisible()) << "Enter pressed OK";
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(a.isVisible()) << "Enter on the keypad pressed OK";
    EXPECT_EQ(starter_.started, std::vector<std::string>(2, kToolPath));
    EXPECT_EQ(QApplication::focusWidget(), a.cmdSysInfo);

    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), a.cmdOK);
    PressKey(Qt::Key_Return);
  });
  EXPECT_EQ(starter_.started.size(), 2u);
}

TEST_F(AboutBoxTest, EnterWithNoButtonFocusedPressesOk) {
  ShowAbout([this](frmSovakiAbout& a) {
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    PressKey(Qt::Key_Tab);
    a.cmdSysInfo->clearFocus();
    ASSERT_EQ(a.focusWidget(), nullptr);
    QTest::keyClick(&a, Qt::Key_Return);
  });
  EXPECT_TRUE(starter_.started.empty());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(AboutBoxTest, CentredOnItsOwnerFramesIncluded) {
  const struct {
    QPoint place;  // of the owner's frame
    QSize inner;
  } kOwners[] = {
      {{40, 30}, {600, 450}},
      {{101, 77}, {421, 333}},
      {{250, 200}, {331, 170}},  // smaller than the box
  };
  for (const auto& o : kOwners) {
    toolkit::Form owner;
    owner.resize(o.inner);
    owner.move(o.place);
    owner.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const QRect around = owner.frameGeometry();
    ASSERT_NE(around, owner.geometry()) << "the platform draws no frame to count";
    ShowAbout(
        [&](frmSovakiAbout& a) {
          const QRect box = a.frameGeometry();
          SCOPED_TRACE(std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
                       std::to_string(box.width()) + "x" + std::to_string(box.height()));
          // Centres the same, to the half pixel that odd sizes leave. Qt
          // places a box not yet shown by its owner's frame, so where the
          // system frames a dialog thinner than a window (Windows) the box
          // is off by the difference.
          const QSize frames = (around.size() - owner.size()) - (box.size() - a.size());
          EXPECT_LE(std::abs(box.left() + box.right() - around.left() - around.right()),
                    1 + std::abs(frames.width()));
          EXPECT_LE(std::abs(box.top() + box.bottom() - around.top() - around.bottom()),
                    1 + std::abs(frames.height()));
          a.cmdOK->click();
        },
        &owner);
  }
}

TEST_F(AboutBoxTest, PlatformLineIsReadAndShownOnHoverWhole) {
  ShowAbout([](frmSovakiAbout& a) {
    const QString whole = QStringLiteral("For ") + QSysInfo::prettyProductName();
    QAccessibleInterface* platform = QAccessible::queryAccessibleInterface(a.lblOS);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->text(QAccessible::Name).toStdString(), whole.toStdString());
    EXPECT_EQ(a.lblOS->toolTip().toStdString(), whole.toStdString());
    // The label itself shows what fits of it.
    const QString shown = QString::fromStdString(a.lblOS->Caption());
    EXPECT_TRUE(whole.startsWith(shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown));
    a.cmdOK->click();
  });
}

TEST_F(AboutBoxTest, SystemInformationButtonLeavesTheBoxOpen) {
  ShowAbout([this](frmSovakiAbout& a) {
    a.cmdSysInfo->click();  // no registry values, no program on PATH
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].first, "現時点ではｼｽﾃﾑ情報を使用できません");
    EXPECT_EQ(messages_.shown[0].second, "Sovaki");
    EXPECT_TRUE(a.isVisible());

    SetToolPath();
    a.cmdSysInfo->click();
    EXPECT_EQ(starter_.started, std::vector<std::string>{kToolPath});
    EXPECT_TRUE(a.isVisible());
    a.cmdOK->click();
  });
}

}  // namespace
}  // namespace sovaki
