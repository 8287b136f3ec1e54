#include "toolkit/picture.h"

#include "toolkit/twips.h"

namespace sovaki::toolkit {

Picture::Picture(QWidget* parent, const QPixmap& image, float left, float top)
    : QLabel(parent), Control(static_cast<QWidget&>(*this)) {
  setPixmap(image);
  // Clicks pass through, as on a disabled picture; the image is not greyed.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  SetBounds(left, top, static_cast<float>(PixelsToTwipsX(image.width())),
            static_cast<float>(PixelsToTwipsY(image.height())));
}

}  // namespace sovaki::toolkit
