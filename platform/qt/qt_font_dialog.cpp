/*
 * Lets the user pick a face, bold and italic in a modal dialog and hands the choice back as a
 * ports::Font. ShowFont runs a FontChooser and then reads Chosen(), which takes the choice from
 * the widgets; only the size is kept apart, fixed at construction. A change in a widget leads to
 * UpdateSample, which draws from the same Chosen(), so the sample shows the font that confirming
 * returns. Cancelling leaves by an exception.
 */
#include "platform/qt/qt_font_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/dialog_faces.h"
#include "ports/error.h"
#include "toolkit/qt_font.h"

namespace sovaki::platform {
namespace {

// Up to four significant digits without trailing zeros: 9.0 gives "9", 10.5 gives "10.5".
QString SizeText(double size) { return QString::number(size, 'g', 4); }

}  // namespace

// A range of a single size overrides the initial one: with 9 to 9, an initial 12 becomes 9.
// Otherwise initial.Size is taken as it is.
FontChooser::FontChooser(QWidget* owner, const ports::Font& initial, int16_t minSize,
                         int16_t maxSize)
    : QDialog(owner),
      faces_(new QListWidget(this)),
      bold_(new QCheckBox(QStringLiteral("太字(&B)"), this)),
      italic_(new QCheckBox(QStringLiteral("斜体(&I)"), this)),
      sample_(new QLabel(QStringLiteral("AaBbＡａあア亜 123"), this)),
      size_(minSize == maxSize ? maxSize : initial.Size) {
  setWindowTitle(QStringLiteral("フォント"));

  QStringList faces = DialogFaces();
  const QString initialFace = QString::fromStdString(initial.Name);
  // A face asked for by a name that is mapped onto another face (the
  // Windows names) is listed under its own name, so that confirming
  // without a change keeps it.
  if (!faces.contains(initialFace)) faces.prepend(initialFace);
  faces_->addItems(faces);
  // The index is never -1, since a missing face was put in front above.
  faces_->setCurrentRow(static_cast<int>(faces.indexOf(initialFace)));
  bold_->setChecked(initial.Bold);
  italic_->setChecked(initial.Italic);

  auto* sizeLabel = new QLabel(QStringLiteral("サイズ: %1").arg(SizeText(size_)), this);
  auto* faceLabel = new QLabel(QStringLiteral("フォント名(&F):"), this);
  faceLabel->setBuddy(faces_);
  faces_->setAccessibleName(QStringLiteral("フォント名"));
  auto* sampleTitle = new QLabel(QStringLiteral("サンプル"), this);
  sample_->setMinimumHeight(60);
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFrameShape(QFrame::StyledPanel);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(faceLabel, 0, 0);
  layout->addWidget(faces_, 1, 0, 4, 1);
  layout->addWidget(bold_, 1, 1);
  layout->addWidget(italic_, 2, 1);
  layout->addWidget(sizeLabel, 3, 1);
  layout->addWidget(sampleTitle, 5, 0, 1, 2);
  layout->addWidget(sample_, 6, 0, 1, 2);
  layout->addWidget(buttons, 7, 0, 1, 2);

  // Connected only after the initial values are set, so filling the widgets triggers no updates;
  // the first sample therefore needs the explicit call below.
  connect(faces_, &QListWidget::currentRowChanged, this, &FontChooser::UpdateSample);
  connect(bold_, &QCheckBox::toggled, this, &FontChooser::UpdateSample);
  connect(italic_, &QCheckBox::toggled, this, &FontChooser::UpdateSample);
  UpdateSample();
}

ports::Font FontChooser::Chosen() const {
  ports::Font font;
  // With no current row, Name keeps the default of ports::Font.
  if (faces_->currentItem()) font.Name = faces_->currentItem()->text().toStdString();
  font.Size = size_;
  font.Bold = bold_->isChecked();
  font.Italic = italic_->isChecked();
  return font;
}

void FontChooser::UpdateSample() { sample_->setFont(toolkit::ToQFont(Chosen())); }

ports::Font QtFontDialog::ShowFont(const ports::Font& initial, int16_t minSize, int16_t maxSize,
                                   uint32_t) {
  // The flags the program passes ask for exactly what this dialog offers:
  // scalable faces, a fixed size, no effects.
  FontChooser chooser(QApplication::activeWindow(), initial, minSize, maxSize);
  // Escape and closing the window also end as rejected, so they throw like the cancel button.
  if (chooser.exec() != QDialog::Accepted)
    throw ports::Error(ports::kCancelError, "font dialog cancelled");
  return chooser.Chosen();
}

}  // namespace sovaki::platform
