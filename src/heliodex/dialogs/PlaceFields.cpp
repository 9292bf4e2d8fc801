#include "PlaceFields.h"

#include "DialogLayout.h"

namespace heliodex {

void AddToolTips(CToolTipCtrl& tip, CDialog& dlg, const ToolTipText* texts, std::size_t count) {
  tip.Create(&dlg);
  for (std::size_t i = 0; i < count; ++i) tip.AddTool(dlg.GetDlgItem(texts[i].id), texts[i].text);
  tip.Activate(TRUE);
}

void RelayToolTip(CToolTipCtrl& tip, MSG* msg) {
  if (msg->message >= WM_MOUSEMOVE && msg->message <= WM_LBUTTONUP) tip.RelayEvent(msg);
}

void AddPositionEdits(CDialogLayout& layout, const int (&ids)[4], int widthChars, bool readOnly) {
  const char* const labels[4] = {"緯度（度）", "（分）", "経度（度）", "（分）"};
  for (int i = 0; i < 4; ++i) {
    layout.Label(labels[i]);
    CEdit& edit = layout.Edit(ids[i], widthChars);
    if (readOnly) edit.SetReadOnly();
  }
}

bool ReadPickedPlace(const CComboBox& combo, const CStringArray& records, CItems& place) {
  const int index = combo.GetCurSel();
  if (index < 0 || index >= records.GetSize()) return false;
  place.GetCountryData(records[index]);
  return true;
}

}  // namespace heliodex
