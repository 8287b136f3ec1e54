/*
 * Packs a word and its values into one line and unpacks it again in the same order.
 */
#include "app/print_helper_protocol.h"

#include <QUrl>

namespace sovaki::app::print_helper {

QByteArray Line(const char* word, const QList<QString>& values) {
  QByteArray line(word);
  for (const QString& value : values) line += ' ' + QUrl::toPercentEncoding(value);
  return line + '\n';
}

Said Read(const QByteArray& line) {
  // Split keeps empty parts: "chose  a.pdf" gives three, so an empty printer still holds its
  // place.
  const QList<QByteArray> parts = line.trimmed().split(' ');
  Said said{parts.value(0), {}};
  for (qsizetype i = 1; i < parts.size(); ++i) {
    said.Values.push_back(QUrl::fromPercentEncoding(parts[i]));
  }
  return said;
}

}  // namespace sovaki::app::print_helper
