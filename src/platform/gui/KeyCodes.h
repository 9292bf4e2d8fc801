#pragma once
// wxWidgets key codes to the virtual key codes that PreTranslateMessage sees.
#include "WinTypes.h"

namespace gui {

// 0 for keys the dialogs never look at.
UINT VirtualKeyOf(int wxKeyCode);

}  // namespace gui
