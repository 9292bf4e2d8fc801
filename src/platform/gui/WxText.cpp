#include "WxText.h"

#include "Cp932.h"

namespace gui {

const char* const kUnstorableCharacterMessage = "この文字は入力できません。";

wxString ToWx(const CString& text) { return ToWx(text.GetString()); }

wxString ToWx(const char* text) {
  if (!text) return wxString();
  // A file name the system gave is shown as it is, even where CP932 has no form for it.
  const std::string utf8 = cp932::DisplayUtf8(text);
  return wxString::FromUTF8(utf8.data(), utf8.size());
}

CString FromWx(const wxString& text, bool* ok) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  bool converted = true;
  const std::string bytes = cp932::FromUtf8(std::string(utf8.data(), utf8.length()), &converted);
  if (ok) *ok = converted;
  return CString(bytes);
}

}  // namespace gui
