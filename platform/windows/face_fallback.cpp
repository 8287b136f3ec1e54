#include "platform/windows/face_fallback.h"

#include <algorithm>
#include <array>
#include <span>

#include "ports/faces.h"

namespace sovaki::platform {
namespace {

// The faces of Windows's own Japanese fonts that come nearest the asked-for
// gothic: its English name first (how Windows in another language lists
// it), then the UI faces of later Windows versions.
constexpr std::array<std::string_view, 7> kPropGothicFaces = {
    "MS PGothic", "Yu Gothic UI", "Yu Gothic", "Meiryo UI", "Meiryo", "MS UI Gothic", "MS Gothic",
};
// Fixed-pitch faces first: the face's columns line up.
constexpr std::array<std::string_view, 6> kGothicFaces = {
    "MS Gothic", "BIZ UDGothic", "MS PGothic", "Yu Gothic", "Meiryo", "MS UI Gothic",
};
// Latin faces with Arial's proportions first; its texts are Latin, but a
// Japanese face after them keeps any other text readable.
constexpr std::array<std::string_view, 6> kArialFaces = {
    "Segoe UI", "Tahoma", "Microsoft Sans Serif", "Yu Gothic UI", "Meiryo UI", "MS UI Gothic",
};

std::span<const std::string_view> WindowsFacesFor(std::string_view face) {
  if (face == ports::kPropGothic) return kPropGothicFaces;
  if (face == ports::kGothic) return kGothicFaces;
  if (face == ports::kArial) return kArialFaces;
  return {};
}

bool FixedPitchFace(std::string_view face) { return face == ports::kGothic; }

}  // namespace

std::vector<std::string> FallbackFaces(std::string_view face,
                                       const std::vector<InstalledFace>& installed) {
  std::vector<std::string> chosen;
  auto choose = [&](const InstalledFace& candidate) {
    if (candidate.Family.starts_with('@') || candidate.Family == face) return;
    if (std::find(chosen.begin(), chosen.end(), candidate.Family) != chosen.end()) return;
    chosen.push_back(candidate.Family);
  };
  for (const std::string_view windowsFace : WindowsFacesFor(face)) {
    for (const InstalledFace& candidate : installed) {
      if (candidate.Family == windowsFace) choose(candidate);
    }
  }
  const bool fixedPitch = FixedPitchFace(face);
  for (const bool samePitch : {true, false}) {
    for (const InstalledFace& candidate : installed) {
      if (candidate.Japanese && (candidate.FixedPitch == fixedPitch) == samePitch) {
        choose(candidate);
      }
    }
  }
  return chosen;
}

}  // namespace sovaki::platform
