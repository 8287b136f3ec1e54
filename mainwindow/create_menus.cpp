// The menu bar of the main window as created.
#include <QKeySequence>

#include "mainwindow/frm_sovaki.h"

namespace sovaki {

void frmSovaki::CreateMenus() {
  QMenu* mnuFile = AddMenu("ファイル(&F)");
  mnuPrintItem = &AddItem(mnuFile, "印刷(&P)...", QKeySequence(Qt::CTRL | Qt::Key_P));
  mnuVerItem = &AddItem(mnuFile, "バージョン情報(&A)...", QKeySequence(Qt::CTRL | Qt::Key_V));
  AddSeparator(mnuFile);
  mnuQuit = &AddItem(mnuFile, "終了(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* mnuCal = AddMenu("カレンダー(&C)");
  mnuZennen = &AddItem(mnuCal, "前年(&Z)", QKeySequence(Qt::CTRL | Qt::Key_F1));
  mnuYokunen = &AddItem(mnuCal, "翌年(&X)", QKeySequence(Qt::CTRL | Qt::Key_F2));
  mnuZengetu = &AddItem(mnuCal, "前月(&C)", QKeySequence(Qt::CTRL | Qt::Key_F3));
  mnuYokugetu = &AddItem(mnuCal, "翌月(&V)", QKeySequence(Qt::CTRL | Qt::Key_F4));
  AddSeparator(mnuCal);
  mnuKongetu = &AddItem(mnuCal, "今月(&B)", QKeySequence(Qt::CTRL | Qt::Key_F5));

  QMenu* mnuHyozi = AddMenu("表示(&V)");
  QMenu* mnuWeek = AddSubmenu(mnuHyozi, "七曜(&W)");
  mnuNasi = &AddItem(mnuWeek, "非表示(&N)", QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuNiti = &AddItem(mnuWeek, "日本語(&J)", QKeySequence(Qt::CTRL | Qt::Key_J));
  mnuEi = &AddItem(mnuWeek, "英語(&E)", QKeySequence(Qt::CTRL | Qt::Key_E));
  mnuNasi->SetChecked(true);
  mnuNiti->SetChecked(false);
  mnuEi->SetChecked(false);
  QMenu* mnuFont = AddSubmenu(mnuHyozi, "フォント(&F)");
  mnuFR = &AddItem(mnuFont, "六曜(&R)...", QKeySequence(Qt::CTRL | Qt::Key_R));
  mnuFS = &AddItem(mnuFont, "数字(&S)...", QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuBColor = &AddItem(mnuHyozi, "背景色(&C)...", QKeySequence(Qt::CTRL | Qt::Key_C));
  AddSeparator(mnuHyozi);
  mnuSyukuzitu = &AddItem(mnuHyozi, "祝日を表示(&H)", QKeySequence(Qt::CTRL | Qt::Key_H));
  mnuSyukuzitu->SetChecked(false);
}

}  // namespace sovaki
