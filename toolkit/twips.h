// Twips (1/1440 inch) are the unit of every position and size above the
// toolkit; device units appear only here, at its edge.
#pragma once

namespace sovaki::toolkit {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;

// Twips per device pixel of the screen (15 at 96 dpi).
double ScreenTwipsPerPixelX();
double ScreenTwipsPerPixelY();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

}  // namespace sovaki::toolkit
