// Our own font dialog: Qt's standard one can neither lock the size nor hide
// its effects. It lists the text faces of DialogFaces, offers bold and
// italic, shows a sample, and shows the size it will confirm, which cannot be changed when
// the size range is a single size.
#pragma once

#include <QDialog>

#include "ports/font_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace sovaki::platform {

class FontChooser final : public QDialog {
  Q_OBJECT

 public:
  FontChooser(QWidget* owner, const ports::Font& initial, int16_t minSize, int16_t maxSize);
  ports::Font Chosen() const;

  QListWidget* FaceList() const { return faces_; }
  QCheckBox* BoldBox() const { return bold_; }
  QCheckBox* ItalicBox() const { return italic_; }

 private:
  void UpdateSample();

  QListWidget* faces_;
  QCheckBox* bold_;
  QCheckBox* italic_;
  QLabel* sample_;
  double size_;
};

class QtFontDialog final : public ports::FontDialog {
 public:
  ports::Font ShowFont(const ports::Font& initial, int16_t minSize, int16_t maxSize,
                       uint32_t flags) override;
};

}  // namespace sovaki::platform
