#pragma once
// The settings file as far as it is sound. The programs keep their settings in a text file of
// groups ("[name]") and entries ("name=value"), UTF-8; a file damaged by hand, by a disk or by
// another program is taken up to its first line that is not such a line, and what follows is left
// to the defaults. Nothing of it is ever handed to the settings store unchecked.
#include <string>

#include "CString.h"

namespace platform {

// The most a settings file holds; a larger one is read to this size.
constexpr size_t kSettingsFileLimit = 1 << 20;

// The lines of text up to the first one that is not sound, each ended by "\n". Sound lines: empty,
// comments (";" or "#"), a group header naming a group not named before, an entry with a name not
// used before in its group (and not made immutable with "!"); all valid UTF-8 without control
// characters, escapes as the store writes them, no blank after a quoted value. Byte-order marks
// before the first line that is not empty are left out.
std::string SoundSettingsText(const std::string& text);

// The sound part of the settings file path: "" when it is missing, not a regular file or unreadable.
// Never blocks on a device or a pipe, and reads at most kSettingsFileLimit bytes.
std::string ReadSettingsFile(const CString& path);

}  // namespace platform
