/*
 * Converts between twips and device pixels by the primary screen's logical dpi, read anew at each
 * call and separately for each axis.
 */
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace sovaki::toolkit {
namespace {

double LogicalDpiX() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen, 96 dpi gives 1440 / 96 = 15 twips a pixel.
  return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double LogicalDpiY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

double ScreenTwipsPerPixelX() { return kTwipsPerInch / LogicalDpiX(); }
double ScreenTwipsPerPixelY() { return kTwipsPerInch / LogicalDpiY(); }

int TwipsToPixelsX(double twips) {
  // Rounds to the nearest pixel, halves away from zero: at 15 twips a pixel, 22 twips give 1 and
  // 23 give 2.
  return static_cast<int>(std::lround(twips / ScreenTwipsPerPixelX()));
}
int TwipsToPixelsY(double twips) {
  return static_cast<int>(std::lround(twips / ScreenTwipsPerPixelY()));
}
double PixelsToTwipsX(int pixels) { return pixels * ScreenTwipsPerPixelX(); }
double PixelsToTwipsY(int pixels) { return pixels * ScreenTwipsPerPixelY(); }

}  // namespace sovaki::toolkit
