#include "toolkit/notice.h"

#include <QAccessible>

#include "toolkit/accessibility.h"

namespace sovaki::toolkit {

Notice::Notice(QWidget* parent) : QWidget(parent) {
  InstallAccessibleInterfaces();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(0, 0);
  hide();
}

void Notice::Say(const QString& text) {
  if (!QAccessible::isActive()) return;
  text_ = text;
  // Readers speak a notification when it comes into view.
  hide();
  show();
}

}  // namespace sovaki::toolkit
