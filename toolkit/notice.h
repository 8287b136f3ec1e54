// A message for screen readers alone: an object that nothing draws, which
// readers speak as a notification each time it is shown with a text. For
// what a command changed where no focused object changes with it.
#pragma once

#include <QString>
#include <QWidget>

namespace sovaki::toolkit {

class Notice final : public QWidget {
  Q_OBJECT

 public:
  explicit Notice(QWidget* parent);

  const QString& Text() const { return text_; }
  // Does nothing while no reader listens.
  void Say(const QString& text);

 private:
  QString text_;
};

}  // namespace sovaki::toolkit
