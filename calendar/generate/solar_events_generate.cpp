// Computes the moment of every solar event of calendar/solar_events.h in
// every year 1860..2099 and writes them as a C++ header, which the build
// compiles into the calendar library: the table is never typed in.
//
// The Sun's apparent geocentric ecliptic longitude of date, through ERFA (the
// IAU SOFA routines as Debian packages them):
//   - the Earth's heliocentric and barycentric position and velocity from
//     eraEpv00 (a fit to VSOP2000, within a few km over 1900..2100 and
//     degrading slowly outside), the Sun's geometric direction being the
//     negated heliocentric position, moved back by the light time along the
//     Sun's own barycentric motion;
//   - annual aberration from the Earth's barycentric velocity (eraAb);
//   - the frame bias, precession and nutation of IAU 2006/2000A (eraPn06a)
//     onto the true equator and equinox of date, then the true obliquity
//     (mean obliquity plus nutation in obliquity) onto the true ecliptic.
// TDB is taken as TT (they differ by under 2 ms).
//
// ΔT = TT − UT from the polynomials of Espenak and Meeus (Five Millennium
// Canon of Solar Eclipses, NASA 2006), evaluated at the decimal year of the
// moment; UT is taken as the civil time scale (UTC stays within 0.9 s of
// it), and Japan Standard Time is UT + 9 h.
//
// Usage: solar_events_generate OUTPUT_HEADER
#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "calendar/solar_events.h"
#include "calendar/year_table.h"

namespace {

using sovaki::detail::kSolarEventCount;
using sovaki::detail::kSolarEventLongitudes;

constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 00:00 UT
constexpr double kTropicalYear = 365.2422;  // days
constexpr double kJstOffsetDays = 9.0 / 24.0;

// ΔT in seconds at decimal year y, 1800..2150 (Espenak and Meeus).
double DeltaT(double y) {
  if (y < 1860) {
    const double t = y - 1800;
    return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) -
           0.00037436 * std::pow(t, 4) + 0.0000121272 * std::pow(t, 5) -
           0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
  }
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) -
           0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) -
           0.000197 * std::pow(t, 4);
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) +
           0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double DecimalYear(double jd) { return 2000.0 + (jd - ERFA_DJ00) / 365.2425; }

// The Sun's apparent geocentric ecliptic longitude of date, degrees 0..360,
// at the TT Julian date jd.
double ApparentLongitude(double jd) {
  double pvh[2][3];
  double pvb[2][3];
  eraEpv00(jd, 0.0, pvh, pvb);  // its warning status outside 1900..2100 is expected

  // Earth to Sun, geometric, then the Sun where it was when the light left.
  double sun[3];
  const double distance = eraPm(pvh[0]);
  const double lightTime = distance / ERFA_DC;  // days
  for (int i = 0; i < 3; ++i) {
    const double sunVelocity = pvb[1][i] - pvh[1][i];
    sun[i] = -pvh[0][i] - lightTime * sunVelocity;
  }
  double sunDistance;
  double direction[3];
  eraPn(sun, &sunDistance, direction);

  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] / ERFA_DC;
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  double apparent[3];
  eraAb(direction, v, distance, bm1, apparent);

  double dpsi, deps, epsa;
  double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
  eraPn06a(jd, 0.0, &dpsi, &deps, &epsa, rb, rp, rbp, rn, rbpn);
  double ofDate[3];
  eraRxp(rbpn, apparent, ofDate);

  const double eps = epsa + deps;
  const double x = ofDate[0];
  const double y = ofDate[1] * std::cos(eps) + ofDate[2] * std::sin(eps);
  return eraAnp(std::atan2(y, x)) * ERFA_DR2D;
}

// Difference target − longitude folded into −180..180 degrees.
double Folded(double degrees) { return std::remainder(degrees, 360.0); }

// The TT Julian date at which the longitude reaches `target` near `guess`
// (within a few days). The Sun's rate, 0.95..1.02 degrees a day, is taken
// once at the guess: it changes too slowly to slow the steps down.
double MomentOf(double target, double guess) {
  const double rate = Folded(ApparentLongitude(guess + 0.5) - ApparentLongitude(guess - 0.5));
  double jd = guess;
  for (int i = 0; i < 20; ++i) {
    const double off = Folded(target - ApparentLongitude(jd));
    jd += off / rate;
    if (std::fabs(off) < 1e-9) return jd;
  }
  std::fprintf(stderr, "no convergence at %g degrees near JD %.5f\n", target, guess);
  std::exit(1);
}

// The March equinox of a Gregorian year, near enough to start a search.
double EquinoxGuess(int year) { return 2451623.82 + kTropicalYear * (year - 2000); }

// The JST Gregorian year of a UT Julian date.
int JstYearOf(double utJd) {
  int iy, im, id;
  double fd;
  eraJd2cal(utJd, kJstOffsetDays, &iy, &im, &id, &fd);
  return iy;
}

// Seconds since 1970-01-01 00:00 UT of the event, checked to lie in `year`.
int64_t EventMoment(int year, int longitude) {
  // Events past 280° come before the equinox of their Gregorian year.
  const double offset = longitude >= 280 ? longitude - 360 : longitude;
  const double tt = MomentOf(longitude, EquinoxGuess(year) + offset / 360.0 * kTropicalYear);
  const double ut = tt - DeltaT(DecimalYear(tt)) / ERFA_DAYSEC;
  if (JstYearOf(ut) != year) {
    std::fprintf(stderr, "the %d-degree event of %d falls in %d\n", longitude, year, JstYearOf(ut));
    std::exit(1);
  }
  return std::llround((ut - kUnixEpochJd) * ERFA_DAYSEC);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_HEADER\n", argv[0]);
    return 2;
  }
  const std::string output = argv[1];
  const std::string partial = output + ".partial";
  {
    std::ofstream out(partial);
    out << "// Generated by calendar/generate/solar_events_generate.cpp; do not edit.\n"
           "// Seconds since 1970-01-01 00:00 UT of each event of calendar/solar_events.h,\n"
           "// one row per Gregorian year from kFirstYear.\n"
           "#pragma once\n\n"
           "#include <array>\n#include <cstdint>\n\n"
           "#include \"calendar/solar_events.h\"\n#include \"calendar/year_table.h\"\n\n"
           "namespace sovaki::detail {\n\n"
           "inline constexpr std::array<std::array<int64_t, kSolarEventCount>, kYearCount>\n"
           "    kSolarEventMoments = {{\n";
    for (int year = sovaki::kFirstYear; year <= sovaki::kLastYear; ++year) {
      out << "    {{";
      for (std::size_t k = 0; k < kSolarEventCount; ++k) {
        out << (k == 0 ? "" : ", ") << EventMoment(year, kSolarEventLongitudes[k]);
      }
      out << "}},  // " << year << "\n";
    }
    out << "}};\n\n}  // namespace sovaki::detail\n";
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", partial.c_str());
      return 1;
    }
  }
  if (std::rename(partial.c_str(), output.c_str()) != 0) {
    std::perror(output.c_str());
    return 1;
  }
}
