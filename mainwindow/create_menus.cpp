// The menu bar of the main window as created. Every menu and item carries
// its name as its object name (the item's QAction does), so that tests, the
// accessibility tree and a debugger find it.
#include <QKeySequence>
#include <QMenu>

#include "mainwindow/frm_sovaki.h"

namespace sovaki {

// Builds the menu bar with two local helpers: one adds a menu to the bar or, given a parent, a
// submenu; the other adds an item and returns its address, which is kept in a member. Entries and
// separators stand in the order of the calls. The constructor must run this before
// ConnectCommands, which sets the Click of these items through the member pointers.
void frmSovaki::CreateMenus() {
  const auto menu = [this](QMenu* parent, const char* name, const std::string& caption) {
    QMenu* created = parent ? AddSubmenu(parent, caption) : AddMenu(caption);
    created->setObjectName(name);
    return created;
  };
  const auto item = [this](QMenu* parent, const char* name, const std::string& caption,
                           const QKeySequence& key) {
    toolkit::MenuItem& created = AddItem(parent, caption, key);
    created.Action().setObjectName(name);
    // The members keep this address, so the item must stay where it is while later ones are added.
    return &created;
  };

  QMenu* mnuFile = menu(nullptr, "mnuFile", "ファイル(&F)");
  mnuPrintItem = item(mnuFile, "mnuPrintItem", "印刷(&P)...", Qt::CTRL | Qt::Key_P);
  mnuVerItem = item(mnuFile, "mnuVerItem", "バージョン情報(&A)...", Qt::CTRL | Qt::Key_V);
  AddSeparator(mnuFile);
  mnuQuit = item(mnuFile, "mnuQuit", "終了(&X)", Qt::CTRL | Qt::Key_Q);

  QMenu* mnuCal = menu(nullptr, "mnuCal", "カレンダー(&C)");
  mnuZennen = item(mnuCal, "mnuZennen", "前年(&Z)", Qt::CTRL | Qt::Key_F1);
  mnuYokunen = item(mnuCal, "mnuYokunen", "翌年(&X)", Qt::CTRL | Qt::Key_F2);
  mnuZengetu = item(mnuCal, "mnuZengetu", "前月(&C)", Qt::CTRL | Qt::Key_F3);
  mnuYokugetu = item(mnuCal, "mnuYokugetu", "翌月(&V)", Qt::CTRL | Qt::Key_F4);
  AddSeparator(mnuCal);
  mnuKongetu = item(mnuCal, "mnuKongetu", "今月(&B)", Qt::CTRL | Qt::Key_F5);
  AddSeparator(mnuCal);
  mnuSagasu = item(mnuCal, "mnuSagasu", "日を探す(&F)...", Qt::CTRL | Qt::Key_F);
  mnuHiduke = item(mnuCal, "mnuHiduke", "日付を指定(&G)...", Qt::CTRL | Qt::Key_G);

  QMenu* mnuHyozi = menu(nullptr, "mnuHyozi", "表示(&V)");
  QMenu* mnuWeek = menu(mnuHyozi, "mnuWeek", "七曜(&W)");
  mnuNasi = item(mnuWeek, "mnuNasi", "非表示(&N)", Qt::CTRL | Qt::Key_N);
  mnuNiti = item(mnuWeek, "mnuNiti", "日本語(&J)", Qt::CTRL | Qt::Key_J);
  mnuEi = item(mnuWeek, "mnuEi", "英語(&E)", Qt::CTRL | Qt::Key_E);
  for (toolkit::MenuItem* mode : {mnuNasi, mnuNiti, mnuEi}) mode->SetRadio();
  // Matches the WeekdayMode of 0 that Initialize sets. After that SetWeekdayMode renews all three
  // marks along with the state, so mode 1 leaves only mnuNiti checked.
  mnuNasi->SetChecked(true);
  mnuNiti->SetChecked(false);
  mnuEi->SetChecked(false);
  QMenu* mnuFont = menu(mnuHyozi, "mnuFont", "フォント(&F)");
  mnuFR = item(mnuFont, "mnuFR", "六曜(&R)...", Qt::CTRL | Qt::Key_R);
  mnuFS = item(mnuFont, "mnuFS", "数字(&S)...", Qt::CTRL | Qt::Key_S);
  mnuBColor = item(mnuHyozi, "mnuBColor", "背景色(&C)...", Qt::CTRL | Qt::Key_C);
  AddSeparator(mnuHyozi);
  mnuSyukuzitu = item(mnuHyozi, "mnuSyukuzitu", "祝日を表示(&H)", Qt::CTRL | Qt::Key_H);
  // The mark only shows the option: a click toggles state_.ShowHolidays, and SetShowHolidays sets
  // mark and state together.
  mnuSyukuzitu->SetChecked(false);
  // The empty key sequence leaves this item without a shortcut.
  mnuDoyo = item(mnuHyozi, "mnuDoyo", "土曜日を青で表示(&B)", {});
  mnuDoyo->SetChecked(false);
}

}  // namespace sovaki
