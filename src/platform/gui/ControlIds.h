#pragma once
// Control ids: the dialogs keep their own ids; ids that fall in wxWidgets' reserved range
// (wxID_LOWEST 4999 to wxID_HIGHEST 5999) are moved out of it here, and only here.
namespace gui {

constexpr int kReservedLowest = 4999;
constexpr int kReservedHighest = 5999;
constexpr int kReservedShift = 30000;

// IDOK and IDCANCEL become wxID_OK and wxID_CANCEL; -1 (a static text) stays wxID_ANY.
int ToWxId(int id);
int FromWxId(int wxId);

}  // namespace gui
