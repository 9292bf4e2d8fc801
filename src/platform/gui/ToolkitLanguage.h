#pragma once
// The toolkit's own windows (the print dialog, the file chooser, its overwrite question) speak the
// programs' language. wxWidgets takes only the character type from the locale, so they would be
// English even under a Japanese one; and since every other text of the programs is Japanese, they
// speak Japanese whenever a Japanese locale is installed, whatever LANG says.
namespace gui {

// Makes the toolkit's messages (GTK's and wxWidgets' own catalogues) Japanese when a Japanese
// locale is installed; true when it did. Called once the toolkit has started.
bool SpeakJapanese();

}  // namespace gui
