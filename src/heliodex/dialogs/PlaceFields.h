#pragma once
// Pieces the place dialogs share: the position's four edits and the tooltips of the controls.
#include <cstddef>

#include "CArray.h"
#include "CDialog.h"
#include "CItems.h"
#include "Controls.h"

class CDialogLayout;

namespace heliodex {

// A place on the globe: degrees of latitude and longitude and their minutes (60 minutes are the
// next degree). The location file holds no other, so every dialog showing one holds it to these.
constexpr int kMaxLatitude = 90, kMaxLongitude = 180, kMaxMinutes = 59;

struct ToolTipText {
  int id;
  const char* text;
};

// Creates tip over dlg with one text per control and turns it on.
void AddToolTips(CToolTipCtrl& tip, CDialog& dlg, const ToolTipText* texts, std::size_t count);
template <std::size_t N>
void AddToolTips(CToolTipCtrl& tip, CDialog& dlg, const ToolTipText (&texts)[N]) {
  AddToolTips(tip, dlg, texts, N);
}
// Hands tip the mouse messages it follows.
void RelayToolTip(CToolTipCtrl& tip, MSG* msg);

// Latitude and longitude in degrees and minutes (ids in that order): four label and edit pairs of
// a form of four columns.
void AddPositionEdits(CDialogLayout& layout, const int (&ids)[4], int widthChars, bool readOnly);

// The record picked in combo (whose items are records, in order) read into place; false when
// nothing, or an item without a record, is picked.
bool ReadPickedPlace(const CComboBox& combo, const CStringArray& records, CItems& place);

// Copies place's latitude and longitude into the dialog's members of the same names.
template <class Dlg>
void TakePosition(Dlg& dlg, const CItems& place) {
  dlg.m_nIdod = place.m_nIdod;
  dlg.m_nIdof = place.m_nIdof;
  dlg.m_nKeidod = place.m_nKeidod;
  dlg.m_nKeidof = place.m_nKeidof;
}

}  // namespace heliodex
