// Finding a control by its object name, as the accessibility tree and a
// debugger do.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace sovaki::testing {

// The one object of class T named `name` among the descendants of `parent`,
// or nullptr when there is none or more than one: a name must find exactly
// the control it stands for.
template <class T>
T* OnlyChild(const QObject& parent, const QString& name) {
  const QList<T*> found = parent.findChildren<T*>(name);
  return found.size() == 1 ? found.front() : nullptr;
}

}  // namespace sovaki::testing
