#include "ToolkitLanguage.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdlib>

namespace gui {

bool SpeakJapanese() {
  static const char* const kLocales[] = {"ja_JP.UTF-8", "ja_JP.utf8", "ja_JP.eucJP", "ja_JP"};
  for (const char* name : kLocales) {
    if (!std::setlocale(LC_MESSAGES, name)) continue;
    // A language list of the user's own would come before the locale.
    if (std::getenv("LANGUAGE")) setenv("LANGUAGE", "ja", 1);
    // wxWidgets' own labels (the file chooser's buttons) come from its catalogue.
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_JAPANESE);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
    return true;
  }
  return false;
}

}  // namespace gui
