#include "app/print_wait.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sovaki::app {

PrintWait::PrintWait(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Sovaki"));
  setWindowModality(Qt::WindowModal);
  // Tells it from the message boxes of the same title, on X11.
  setWindowRole(QStringLiteral("print-wait"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("プリンターを確認しています…"), this));
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

}  // namespace sovaki::app
