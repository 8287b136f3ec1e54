// The About box on the offscreen platform: as created, loaded on every
// showing, closed by OK, Enter, Escape and its close box, and open still
// after the system-information button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QSysInfo>
#include <QTest>
#include <functional>

#include "about/frm_sovaki_about.h"
#include "tests/about/fake_registry.h"
#include "tests/about/fake_services.h"
#include "tests/support/modal.h"
#include "tests/support/only_child.h"
#include "toolkit/twips.h"

namespace sovaki {
namespace {

class AboutBoxTest : public ::testing::Test {
 protected:
  // Shows a new box modally and runs `whileOpen` on it once it is up; the
  // callback must close it.
  void ShowAbout(const std::function<void(frmSovakiAbout&)>& whileOpen) {
    frmSovakiAbout about(services_);
    bool ran = false;
    testing::WhileModal<frmSovakiAbout>([&] { about.ShowModal(nullptr); },
                                        [&](frmSovakiAbout& shown) {
                                          ASSERT_EQ(&shown, &about);
                                          ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
                                          whileOpen(about);
                                          ran = true;
                                        });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(about.isVisible());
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

TEST_F(AboutBoxTest, SystemInformationButtonLeavesTheBoxOpen) {
  ShowAbout([this](frmSovakiAbout& a) {
    a.cmdSysInfo->click();  // no registry values, no program on PATH
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].first, "現時点ではｼｽﾃﾑ情報を使用できません");
    EXPECT_EQ(messages_.shown[0].second, "Sovaki");
    EXPECT_TRUE(a.isVisible());

    files_.programs["hardinfo"] = "/usr/bin/hardinfo";
    a.cmdSysInfo->click();
    EXPECT_EQ(starter_.started, std::vector<std::string>{"/usr/bin/hardinfo"});
    EXPECT_TRUE(a.isVisible());
    a.cmdOK->click();
  });
}

}  // namespace
}  // namespace sovaki
