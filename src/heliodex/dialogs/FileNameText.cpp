#include "FileNameText.h"

#include <cstring>

#include "Cp932.h"

namespace heliodex {

bool IsFileNameText(const CString& name)
{
    if (name.IsEmpty() || name == "." || name == "..") return false;
    const char* s = name;
    const int n = name.GetLength();
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (cp932::IsLeadByte(c) && i + 1 < n) {
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c)) return false;
    }
    return true;
}

}  // namespace heliodex
