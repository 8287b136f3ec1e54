// The 日付を指定 dialog as a keyboard and screen-reader user meets it: a
// named field that has the focus, Enter to go and Escape to cancel, and an
// entry that cannot be read kept in the field with what is wrong shown and
// given as the field's description.
#include "gotodate/go_to_date_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "tests/support/modal.h"

namespace sovaki::testing {
namespace {

std::optional<DateEntry> AskWhile(const std::function<void(GoToDateDialog&)>& whileOpen) {
  std::optional<DateEntry> entry;
  QWidget owner;
  owner.show();
  WhileModal<GoToDateDialog>([&] { entry = AskDateEntry(&owner); },
                             [&](GoToDateDialog& dialog) {
                               ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                               whileOpen(dialog);
                             });
  return entry;
}

TEST(GoToDateDialog, EnterGoesToTheDateTyped) {
  const struct {
    const char* text;
    int year, month, day;
  } kCases[] = {{"2026-12-20", 2026, 12, 20}, {"昭和39年10月", 1964, 10, 0}};
  for (const auto& c : kCases) {
    const std::optional<DateEntry> entry = AskWhile([&](GoToDateDialog& d) {
      EXPECT_EQ(QApplication::focusWidget(), d.txtDate);
      // Typed as an input method commits it: the whole text at once.
      d.txtDate->insert(QString::fromUtf8(c.text));
      QTest::keyClick(d.txtDate, Qt::Key_Return);
    });
    ASSERT_TRUE(entry.has_value()) << c.text;
    EXPECT_EQ(entry->Year, c.year);
    EXPECT_EQ(entry->Month, c.month);
    EXPECT_EQ(entry->Day, c.day);
  }
}

TEST(GoToDateDialog, EscapeAndCancelGoNowhere) {
  EXPECT_FALSE(AskWhile([](GoToDateDialog& d) {
                 QTest::keyClicks(d.txtDate, "2026-12-20");
                 QTest::keyClick(d.txtDate, Qt::Key_Escape);
               }).has_value());
  EXPECT_FALSE(AskWhile([](GoToDateDialog& d) {
                 QTest::keyClicks(d.txtDate, "2026-12-20");
                 d.cmdCancel->click();
               }).has_value());
}

TEST(GoToDateDialog, ABadEntryIsNamedAndTheDialogStaysOpen) {
  const std::optional<DateEntry> entry = AskWhile([](GoToDateDialog& d) {
    EXPECT_FALSE(d.lblError->isVisible());
    QTest::keyClicks(d.txtDate, "2026-2-30");
    QTest::keyClick(d.txtDate, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    const QString error = "2026年2月に30日はありません（2月は28日まで）。";
    EXPECT_TRUE(d.lblError->isVisible());
    EXPECT_EQ(d.lblError->text(), error);
    EXPECT_EQ(d.txtDate->accessibleDescription(), error);
    // The entry stays, selected, to be typed over.
    EXPECT_EQ(d.txtDate->text(), "2026-2-30");
    EXPECT_EQ(d.txtDate->selectedText(), "2026-2-30");
    EXPECT_EQ(QApplication::focusWidget(), d.txtDate);

    QTest::keyClicks(d.txtDate, "1850/1");
    d.cmdOK->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.lblError->text(), "1850年は範囲外です（1860年から2099年まで）。");
    QTest::keyClicks(d.txtDate, "2026/2");
    QTest::keyClick(d.txtDate, Qt::Key_Return);
  });
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->Year, 2026);
  EXPECT_EQ(entry->Month, 2);
  EXPECT_EQ(entry->Day, 0);
}

TEST(GoToDateDialog, EveryControlIsNamedForAScreenReader) {
  AskWhile([](GoToDateDialog& d) {
    EXPECT_EQ(d.windowTitle(), "日付を指定");
    EXPECT_TRUE(d.isModal());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.txtDate);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "日付または年月");
    // Alt+D reaches the field from anywhere in the dialog.
    d.cmdCancel->setFocus();
    QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.txtDate);
    EXPECT_EQ(d.cmdOK->text(), "OK");
    EXPECT_EQ(d.cmdCancel->text(), "キャンセル");
    EXPECT_TRUE(d.cmdOK->isDefault());
    d.reject();
  });
}

}  // namespace
}  // namespace sovaki::testing
