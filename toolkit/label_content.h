// What a label shows and says, and how its caption is drawn: the caption in
// its font and colour from the top edge, left-aligned or centred, and the
// texts screen readers read. Shared by the label with a widget of its own
// and the label another widget paints.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

#include "toolkit/control.h"
#include "toolkit/qt_font.h"

class QPainter;

namespace sovaki::toolkit {

// Each setter tells whether the value changed, so that the label redraws
// and tells readers only then.
class LabelContent {
 public:
  LabelContent();

  const std::string& Caption() const { return caption_; }
  bool SetCaption(const std::string& caption);

  uint32_t ForeColor() const { return foreColor_; }
  bool SetForeColor(uint32_t color);

  const ports::Font& Font() const { return font_; }
  bool SetFont(const ports::Font& font);
  bool SetFontName(const std::string& name);
  bool SetFontSize(double points);
  bool SetFontBold(bool bold);
  bool SetFontItalic(bool italic);

  bool Centred() const { return centred_; }
  void SetCentred(bool centred) { centred_ = centred; }

  const std::string& AccessibleName() const { return name_; }
  bool SetAccessibleName(const std::string& name);
  const std::string& AccessibleDescription() const { return description_; }
  bool SetAccessibleDescription(const std::string& text);
  // What readers read as the label's name: its own name, or the caption.
  const std::string& SpokenName() const { return name_.empty() ? caption_ : name_; }

  // Whether anything is drawn at all: most day cells are empty.
  bool Shows() const { return !text_.isEmpty() && font_.Size > 0; }
  // Draws the caption in `area`, the label's own pixels on the painter.
  void Draw(QPainter& painter, const QRect& area) const;
  // Where the caption's glyphs fall, in twips, for a label over `area` in
  // pixels of its window; empty (0 x 0 at the label's corner) while nothing
  // is drawn. The caption may reach beyond the label's own edges.
  Rect TextBounds(const QRect& area, const Rect& bounds) const;

 private:
  void FontChanged();

  std::string caption_;
  std::string name_;
  std::string description_;
  QString text_;
  uint32_t foreColor_ = 0;
  ports::Font font_;
  QFont qfont_;
  bool centred_ = false;
};

}  // namespace sovaki::toolkit
