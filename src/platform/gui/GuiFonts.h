#pragma once
// The fonts of the windows: IPAPGothic stands in for the proportional Japanese system font,
// IPAGothic for the fixed-width one.
#include <wx/font.h>

namespace gui {

constexpr const char* kProportionalFace = "IPAPGothic";
constexpr const char* kFixedFace = "IPAGothic";

wxFont DialogFont();
// A font of the given point size (negative: pixel height) and weight (400 normal, 700 bold).
wxFont MakeFont(int pointSize, int weight = 400, bool fixedWidth = false);

}  // namespace gui
