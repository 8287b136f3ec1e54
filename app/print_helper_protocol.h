// What the print helper tells the window, one line at a time on its
// standard output: a word, then its values, each percent-encoded so that no
// value holds a blank or a line break.
//
//   alive                  the helper's event loop runs: it is not waiting
//                          on the print system (repeated while it runs)
//   chose PRINTER FILE     the dialog was confirmed on this queue (empty for
//                          a PDF file) and output file, for the next run
//   message TEXT           the sheet was not printed; the window says why
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace sovaki::app::print_helper {

inline constexpr char kAlive[] = "alive";
inline constexpr char kChose[] = "chose";
inline constexpr char kMessage[] = "message";

// How often a helper whose event loop runs says so.
inline constexpr int kAliveIntervalMs = 100;

// The line for `word` and its values, with its line break.
QByteArray Line(const char* word, const QList<QString>& values = {});

struct Said {
  QByteArray Word;
  QList<QString> Values;
};
// One line as the helper wrote it, with or without its line break.
Said Read(const QByteArray& line);

}  // namespace sovaki::app::print_helper
