#pragma once
// The base of the dialogs that take one room's internal loads as typed values: each input's heat
// is recomputed on every keystroke, Enter takes the values without closing and Escape is ignored.
#include "CDialog.h"
#include "DataExchange.h"

class CDialogLayout;

class CLoadInputDlg : public CDialog {
public:
  // The controls these dialogs share, under the same ids.
  enum {
    IDC_LIGHT_WATT = 1015, IDC_LIGHT_HEAT = 1054, IDC_PERSONS = 1032, IDC_PERSON_SENSIBLE = 1027,
    IDC_PERSON_LATENT = 1030, IDC_SENSIBLE_HEAT = 1034, IDC_LATENT_HEAT = 1036, IDC_MACHINE_WATT = 1038,
    IDC_MACHINE_KW = 1046, IDC_DIVERSITY = 1055, IDC_MACHINE_HEAT = 1050, IDC_INFILTRATION = 1051,
    IDC_EXHAUST = 1049, IDC_OA_TOTAL = 1053, IDC_AREA = 1043, IDC_ROOM = 1042, IDC_FLOOR = 1040
  };

  CLoadInputDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {}

  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

  // The range of each number box of these dialogs, by control id: the one place both take it from.
  static const NumberRange& FieldRange(int id);

protected:
  // Puts the values being edited where the caller reads them.
  virtual void StoreData() = 0;

  // Texts put into the controls by the dialog itself are not typing.
  template <class D>
  void Input(int id, void (D::*handler)()) {
    D* self = static_cast<D*>(this);
    OnCommand(id, EN_UPDATE, [this, self, handler] {
      if (m_bShowing) return;
      const bool outer = IsTyping();  // a handler's own texts notify too
      SetTyping(true);
      (self->*handler)();
      SetTyping(outer);
    });
  }
  // The exchange of a number box, held to its FieldRange.
  static void DDX_Field(CDataExchange* pDX, int id, CString& text) { DDX_Number(pDX, id, text, FieldRange(id)); }
  // CDialog::OnInitDialog, whose data exchange is not typing either.
  void InitControls();
  void ShowTexts();
  void ShowNumber(int id, const char* format, int digits, double value);
  void SetReadOnly(int id, BOOL readOnly);
  // The machine heat is then entered as a total: the power per m2 no longer counts, while the
  // total shown stays, selected, until the user types another one over it.
  void TakeMachineTotal(double& wattPerArea, CString& wattText);

  // The first cells of the top row: floor, room and floor area.
  static void BeginRoomRow(CDialogLayout& l, int areaWidth);
  // A label, an edit and a hint: one row of a three-column form.
  static void EditRow(CDialogLayout& l, const char* label, int editId, const char* hint);
  // The unit and the heat of the rows above it: the last row of a three-column form.
  static void HeatRow(CDialogLayout& l, int unitId, int unitWidth, int heatId);
  static void BuildMachineForm(CDialogLayout& l, const char* diversityHint, int unitId, int unitWidth);

private:
  bool m_bShowing = false;  // the texts are being put into the controls, not typed
};
