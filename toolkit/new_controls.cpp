/*
 * Creates labels and buttons and sets each one's object name and bounds before handing it back.
 * The pointer returned is for further settings.
 */
#include "toolkit/new_controls.h"

namespace sovaki::toolkit {

Label* NewLabel(QWidget* parent, const QString& name, const std::string& caption,
                const ports::Font& font, float left, float top, float width, float height) {
  // The label is a child widget of `parent`, which deletes it.
  auto* label = new Label(parent);
  label->setObjectName(name);
  label->SetCaption(caption);
  label->SetFont(font);
  label->SetBounds(left, top, width, height);
  return label;
}

CommandButton* NewButton(QWidget* parent, const QString& name, const std::string& caption,
                         const ports::Font& font, float left, float top, float width,
                         float height) {
  // The button takes its caption and font at construction, the label through setters.
  auto* button = new CommandButton(parent, caption, font);
  button->setObjectName(name);
  button->SetBounds(left, top, width, height);
  return button;
}

}  // namespace sovaki::toolkit
