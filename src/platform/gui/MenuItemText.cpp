#include "MenuItemText.h"

namespace gui {

namespace {

// The Unicode control pictures (U+2400 to U+241F, U+2421 for DEL) show what the byte was.
wxString Visible(const wxString& text) {
  wxString shown;
  for (wxUniChar c : text) {
    const wxUint32 v = c.GetValue();
    if (v < 0x20) shown += wxUniChar(0x2400 + v);
    else if (v == 0x7f) shown += wxUniChar(0x2421);
    else shown += c;
  }
  return shown;
}

// The name a path ends in matters most: two thirds of the room go to the end.
wxString MiddleCut(const wxString& text, size_t maxChars) {
  if (text.length() <= maxChars || maxChars < 3) return text;
  const size_t tail = (maxChars - 1) * 2 / 3;
  const size_t head = maxChars - 1 - tail;
  return text.Left(head) + wxUniChar(0x2026) + text.Right(tail);
}

}  // namespace

wxString MenuItemText(const wxString& text, size_t maxChars) {
  wxString label = MiddleCut(Visible(text), maxChars);
  label.Replace("&", "&&");
  return label;
}

}  // namespace gui
