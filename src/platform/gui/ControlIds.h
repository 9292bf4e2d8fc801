#pragma once
// Control and command ids: the programs keep their own ids; wxWidgets reserves 4999 to 5999 for
// itself and takes only ids below 32767 for menu commands, so those ranges are moved into free
// room below 32767 here, and only here.
namespace gui {

// IDOK and IDCANCEL become wxID_OK and wxID_CANCEL; -1 (a static text) stays wxID_ANY.
int ToWxId(int id);
int FromWxId(int wxId);

}  // namespace gui
