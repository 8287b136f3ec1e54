// Where Windows lacks a face the windows and the sheet ask for (a Windows
// without its Japanese supplemental fonts, or Wine), the faces that stand in
// for it, chosen from the faces that are installed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sovaki::platform {

struct InstalledFace {
  std::string Family;     // UTF-8
  bool Japanese = false;  // holds the Japanese character set
  bool FixedPitch = false;
};

// The installed faces to try after `face`, in order: first the faces
// Windows ships that suit it, in a fixed order, then every other Japanese
// face, those of the face's own pitch first, each group in the order
// `installed` lists them. Vertical-writing variants ('@' names) are never
// chosen, and no face comes twice.
std::vector<std::string> FallbackFaces(std::string_view face,
                                       const std::vector<InstalledFace>& installed);

}  // namespace sovaki::platform
