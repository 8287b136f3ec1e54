// The builders both windows make their labels and buttons with: each control
// named, with its caption, font, place and size in twips. The object name is
// the control's name, for an element of a control array the array's name and
// the index after an underscore (lblHN_5), so that tests, the accessibility
// tree and a debugger find it. What only one window wants (centred captions,
// tooltips, buttons a click focuses) it sets on what it gets back.
#pragma once

#include <QString>
#include <string>

#include "ports/font.h"
#include "toolkit/command_button.h"
#include "toolkit/label.h"

namespace sovaki::toolkit {

Label* NewLabel(QWidget* parent, const QString& name, const std::string& caption,
                const ports::Font& font, float left, float top, float width, float height);

CommandButton* NewButton(QWidget* parent, const QString& name, const std::string& caption,
                         const ports::Font& font, float left, float top, float width, float height);

}  // namespace sovaki::toolkit
