/*
 * Shows a text in a modal box with an OK button; Show returns only once the box is closed.
 */
#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace sovaki::platform {

void QtMessageBox::Show(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, parent_ ? parent_ : QApplication::activeModalWidget());
  box.exec();
}

}  // namespace sovaki::platform
