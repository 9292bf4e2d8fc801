#pragma once
// Command ids of the menus and the toolbar keep their values; wxWidgets takes menu ids only
// below 0x7FFF, so the higher ones (the class library's standard commands, from 0xE100) are
// shifted down by 0x8000 at the window's edge, where they cannot meet the lower ones.
constexpr int WxCommandId(int id) { return id >= 0x7FFF ? id - 0x8000 : id; }
