/*
 * Asks for a date or a month in one text field and closes as accepted only when the text can be
 * read. OK runs TryAccept, which either accepts the dialog or shows the error and lets the user
 * try again. AskDateEntry wraps this in a single call.
 */
#include "gotodate/go_to_date_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sovaki {

GoToDateDialog::GoToDateDialog(QWidget* owner) : QDialog(owner) {
  setObjectName("frmHiduke");
  setWindowTitle("日付を指定");
  setModal(true);

  auto* prompt = new QLabel("日付または年月(&D):", this);
  prompt->setObjectName("lblPrompt");
  txtDate = new QLineEdit(this);
  txtDate->setObjectName("txtDate");
  txtDate->setAccessibleName("日付または年月");
  prompt->setBuddy(txtDate);
  auto* examples =
      new QLabel("例: 2026-12-20、2026/12、令和8年12月20日、R8.12.20、昭和39年10月", this);
  examples->setObjectName("lblExamples");
  txtDate->setToolTip(examples->text());

  lblError = new QLabel(this);
  lblError->setObjectName("lblError");
  lblError->setAccessibleName("入力の誤り");
  lblError->setWordWrap(true);
  lblError->setStyleSheet("color: #c00000");
  // While hidden the label takes no room in the layout.
  lblError->hide();

  auto* buttons = new QDialogButtonBox(this);
  cmdOK = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  cmdOK->setObjectName("cmdOK");
  // Enter in the field presses this button.
  cmdOK->setDefault(true);
  cmdCancel = buttons->addButton("キャンセル", QDialogButtonBox::RejectRole);
  cmdCancel->setObjectName("cmdCancel");
  // Goes to TryAccept and not straight to accept, so that unreadable text cannot close the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &GoToDateDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(txtDate);
  layout->addWidget(examples);
  layout->addWidget(lblError);
  layout->addWidget(buttons);
  // Keeps the examples on one line; the left margin is counted for both sides.
  setMinimumWidth(examples->sizeHint().width() + 2 * layout->contentsMargins().left());
}

void GoToDateDialog::TryAccept() {
  // Overwritten by each attempt, failed ones too, so Entry is meaningful only after the dialog was
  // accepted.
  entry_ = ReadDateEntry(txtDate->text().toStdString());
  if (entry_.Ok()) {
    accept();
    return;
  }
  // Shown under the field and set as its description, which a screen
  // reader speaks for the focused field when it changes.
  const QString error = QString::fromStdString(entry_.Error);
  lblError->setText(error);
  lblError->show();
  txtDate->setAccessibleDescription(error);
  txtDate->setFocus();
  // With all of it selected, the next typing replaces the rejected text.
  txtDate->selectAll();
}

std::optional<DateEntry> AskDateEntry(QWidget* owner) {
  GoToDateDialog dialog(owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Entry returns a reference into the local dialog; the optional takes a copy before the dialog
  // is destroyed.
  return dialog.Entry();
}

}  // namespace sovaki
