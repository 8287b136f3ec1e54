// The faces in place of the asked-for ones, from the fonts Windows has
// installed. GDI is asked directly, since the faces must be mapped before
// the application object, and with it Qt's font database, exists; Qt lists
// its faces through the same calls, so the names agree.
#include <string>

#include "platform/face_substitutes.h"
#include "platform/windows/face_fallback.h"
#include "ports/faces.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace sovaki::platform {
namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string result(static_cast<std::size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  return result;
}

struct Enumeration {
  std::vector<InstalledFace>& faces;
  bool japanese;
};

int CALLBACK TakeFace(const LOGFONTW* font, const TEXTMETRICW* metric, DWORD type, LPARAM data) {
  // Raster faces come in a few sizes only; the windows scale every text.
  if ((type & RASTER_FONTTYPE) != 0) return 1;
  auto& enumeration = *reinterpret_cast<Enumeration*>(data);
  const std::string family = Utf8(font->lfFaceName);
  for (InstalledFace& known : enumeration.faces) {
    if (known.Family == family) {
      known.Japanese = known.Japanese || enumeration.japanese;
      return 1;
    }
  }
  // The bit is set for faces of variable pitch, as Qt reads it too.
  const bool fixedPitch = (metric->tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
  enumeration.faces.push_back({family, enumeration.japanese, fixedPitch});
  return 1;
}

void Enumerate(HDC screen, BYTE charSet, Enumeration enumeration) {
  LOGFONTW query{};
  query.lfCharSet = charSet;
  EnumFontFamiliesExW(screen, &query, TakeFace, reinterpret_cast<LPARAM>(&enumeration), 0);
}

// Every scalable face, in the order GDI lists them, each once; Japanese
// when it holds the Shift-JIS character set.
std::vector<InstalledFace> InstalledFaces() {
  std::vector<InstalledFace> faces;
  HDC screen = GetDC(nullptr);
  Enumerate(screen, SHIFTJIS_CHARSET, {faces, true});
  Enumerate(screen, DEFAULT_CHARSET, {faces, false});
  ReleaseDC(nullptr, screen);
  return faces;
}

}  // namespace

std::vector<FaceSubstitutes> SystemFaceSubstitutes() {
  const std::vector<InstalledFace> installed = InstalledFaces();
  std::vector<FaceSubstitutes> result;
  for (const std::string_view face : {ports::kPropGothic, ports::kGothic, ports::kArial}) {
    result.push_back({std::string(face), FallbackFaces(face, installed)});
  }
  return result;
}

}  // namespace sovaki::platform
