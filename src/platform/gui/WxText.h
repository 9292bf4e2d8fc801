#pragma once
// The one place where texts cross between the programs (CP932 bytes in CString) and wxWidgets
// (wxString). wxWidgets reads a narrow string as UTF-8, so no CString may reach it otherwise.
#include <wx/string.h>

#include "CString.h"

namespace gui {

wxString ToWx(const CString& text);
wxString ToWx(const char* text);
// ok (when given) is set false when a character has no CP932 form; such characters become "?"
// in the result, so callers that accept typing refuse the whole text instead.
CString FromWx(const wxString& text, bool* ok = nullptr);

// The message shown when typed text holds a character the programs cannot store.
extern const char* const kUnstorableCharacterMessage;

}  // namespace gui
