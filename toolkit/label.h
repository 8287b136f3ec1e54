// A transparent label: its caption is drawn from the top edge, left-aligned
// or centred, over whatever lies beneath it.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "toolkit/control.h"
#include "toolkit/font.h"

namespace sovaki::toolkit {

class Label final : public QWidget, public Control {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t color);

  const toolkit::Font& Font() const { return font_; }
  void SetFont(const toolkit::Font& font);
  void SetFontName(const std::string& name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);

  void SetToolTipText(const std::string& text);
  void SetCentred(bool centred);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FontChanged();

  std::string caption_;
  QString text_;
  uint32_t foreColor_ = 0;
  toolkit::Font font_;
  QFont qfont_;
  bool centred_ = false;
};

}  // namespace sovaki::toolkit
