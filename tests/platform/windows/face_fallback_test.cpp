// The faces that stand in for a missing asked-for face on Windows, chosen
// from lists of installed faces as a Japanese Windows, a Windows without
// the Japanese fonts and Wine have them.
#include "platform/windows/face_fallback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ports/faces.h"

namespace sovaki::platform {
namespace {

using Faces = std::vector<std::string>;

// Japanese, proportional; Japanese, fixed pitch; Latin.
InstalledFace Prop(const char* family) { return {family, true, false}; }
InstalledFace Fixed(const char* family) { return {family, true, true}; }
InstalledFace Latin(const char* family) { return {family, false, false}; }

TEST(FaceFallbackTest, ChoosesInstalledFacesInTheirFixedOrderThenAnyJapaneseFace) {
  const std::vector<InstalledFace> japaneseWindows = {
      Latin("Arial"),       Fixed("ＭＳ ゴシック"), Prop("ＭＳ Ｐゴシック"),
      Prop("MS UI Gothic"), Prop("Meiryo"),         Prop("Yu Gothic"),
      Latin("Segoe UI"),    Latin("Tahoma"),        Fixed("@ＭＳ ゴシック"),
      Prop("@Meiryo"),
  };
  // Listed in an order of their own, so that the chosen order is seen to be
  // the fixed one.
  const std::vector<InstalledFace> withoutJapaneseFonts = {
      Latin("Tahoma"),   Latin("Segoe UI"), Prop("Yu Gothic UI"), Latin("Microsoft Sans Serif"),
      Prop("Meiryo UI"),
  };
  const std::vector<InstalledFace> wine = {
      Latin("Tahoma"),    Fixed("IPAGothic"),  Latin("Marlett"),
      Prop("IPAPGothic"), Fixed("@IPAGothic"), Latin("Microsoft Sans Serif"),
  };
  const struct {
    const char* system;
    const std::vector<InstalledFace>& installed;
    std::string_view face;
    Faces expected;
  } kCases[] = {
      {"Japanese Windows",
       japaneseWindows,
       ports::kPropGothic,
       {"Yu Gothic", "Meiryo", "MS UI Gothic", "ＭＳ ゴシック"}},
      {"Japanese Windows",
       japaneseWindows,
       ports::kGothic,
       {"Yu Gothic", "Meiryo", "MS UI Gothic", "ＭＳ Ｐゴシック"}},
      {"Japanese Windows",
       japaneseWindows,
       ports::kArial,
       {"Segoe UI", "Tahoma", "MS UI Gothic", "ＭＳ Ｐゴシック", "Meiryo", "Yu Gothic",
        "ＭＳ ゴシック"}},
      {"no Japanese fonts",
       withoutJapaneseFonts,
       ports::kPropGothic,
       {"Yu Gothic UI", "Meiryo UI"}},
      {"no Japanese fonts",
       withoutJapaneseFonts,
       ports::kArial,
       {"Segoe UI", "Tahoma", "Microsoft Sans Serif", "Yu Gothic UI", "Meiryo UI"}},
      {"Wine", wine, ports::kPropGothic, {"IPAPGothic", "IPAGothic"}},
      {"Wine", wine, ports::kGothic, {"IPAGothic", "IPAPGothic"}},
      {"Wine", wine, ports::kArial, {"Tahoma", "Microsoft Sans Serif", "IPAPGothic", "IPAGothic"}},
      {"nothing installed", {}, ports::kPropGothic, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.system) + ": " + std::string(c.face));
    EXPECT_EQ(FallbackFaces(c.face, c.installed), c.expected);
  }
}

TEST(FaceFallbackTest, AFaceListedTwiceIsChosenOnce) {
  const std::vector<InstalledFace> installed = {Prop("Meiryo"), Prop("Meiryo"), Fixed("MS Gothic")};
  EXPECT_EQ(FallbackFaces(ports::kGothic, installed), (Faces{"MS Gothic", "Meiryo"}));
}

}  // namespace
}  // namespace sovaki::platform
