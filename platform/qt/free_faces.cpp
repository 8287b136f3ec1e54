#include <string>

#include "platform/face_substitutes.h"
#include "ports/faces.h"

namespace sovaki::platform {

std::vector<FaceSubstitutes> SystemFaceSubstitutes() {
  // Each face is followed by other Japanese faces, so that a machine
  // missing one of the IPA faces still draws the Japanese texts readably.
  const std::vector<std::string> cjkFallbacks = {"Noto Sans CJK JP", "VL PGothic",
                                                 "Droid Sans Fallback"};
  auto then = [&cjkFallbacks](std::vector<std::string> faces) {
    faces.insert(faces.end(), cjkFallbacks.begin(), cjkFallbacks.end());
    return faces;
  };
  return {
      {std::string(ports::kPropGothic), then({"IPAPGothic", "IPAGothic"})},
      {std::string(ports::kGothic), then({"IPAGothic", "IPAPGothic"})},
      {std::string(ports::kArial), then({"Liberation Sans", "DejaVu Sans"})},
  };
}

}  // namespace sovaki::platform
