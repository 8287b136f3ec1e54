// The faces that stand in for the faces the windows and the sheet ask for
// (ports/faces.h), from whichever platform the program is built for.
#pragma once

#include <string>
#include <vector>

namespace sovaki::platform {

struct FaceSubstitutes {
  std::string Face;                      // as ports/faces.h spells it
  std::vector<std::string> Substitutes;  // in order of preference
};

// Each asked-for face with the faces Qt is to try after it. On Linux the
// free faces the package installs; on Windows, where the faces themselves are
// usually installed, what the running system has in their place.
std::vector<FaceSubstitutes> SystemFaceSubstitutes();

}  // namespace sovaki::platform
