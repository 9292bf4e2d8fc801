#pragma once
// The form the two dialogs that take one room's internal loads share: lighting, persons, machines,
// infiltration, exhaust and outdoor air. Each dialog edits one working copy of its record; a typed
// box changes its own value in that copy and repaints the figures beside it, which the dialog
// fills without firing change events. Enter takes the copy without closing, Escape is ignored.
#include <map>

#include "CDialog.h"
#include "DataExchange.h"
#include "InternalLoadValues.h"

class CAirconData;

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

  // Set by the caller.
  int m_nUnit;           // 0 kcal, any other SI
  double m_dArea = 0.0;  // m2
  CString m_strRoom;
  CString m_strFloor;

  CLoadInputDlg(UINT idd, CWnd* parent, int unit, CInternalLoadValues& values);

  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

  // The range of each number box of these dialogs, by control id: that of the room's field the box
  // edits (RoomFields.h), a heat in the unit shown.
  NumberRange FieldRange(int id) const;

protected:
  // The room's record the dialog edits (simple or other loads), and the member of it a box of the
  // dialog's own edits.
  virtual const CInternalLoadValues& RecordIn(const CAirconData& room) const = 0;
  virtual const void* OwnValueIn(const CAirconData& room, int id) const = 0;
  // Puts the working copy where the caller reads it.
  virtual void StoreData() = 0;
  // The machines' heat in kcal/h as the calculation behind the dialog counts it.
  virtual double MachineHeatKcal() const = 0;
  // What else follows the persons or a typed heat per person.
  virtual void PersonsTyped() {}
  virtual void PerPersonTyped() {}
  // Before the power per m2 is dropped for a typed total.
  virtual void MachineTotalEntered() {}

  // A handler of a box the user types into; texts the dialog puts there are not typing.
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
  // The exchange of a number box, held to its FieldRange. The dialog fills its boxes itself; the
  // exchange checks what was typed, and a refused box goes back to the last text it took.
  void DDX_Field(CDataExchange* pDX, int id);
  // CDialog::OnInitDialog, whose data exchange is not typing either.
  void InitControls();
  // Puts text into a control without it counting as typed.
  void SetText(int id, const CString& text);
  void ShowNumber(int id, const char* format, int digits, double value);
  // The number in a box as the user typed it, when the box takes it.
  double Typed(int id);
  void SetReadOnly(int id, BOOL readOnly);
  double Factor() const;

  // The room's figures and the shared boxes from the working copy.
  void ShowRoom(int areaDigits, const char* areaFormat);
  void ShowSharedValues();
  void ShowPerPerson();
  void ShowLightHeat();
  void ShowPeopleHeat();
  void ShowMachineHeat();

  // The first cells of the top row: floor, room and floor area.
  static void BeginRoomRow(CDialogLayout& l, int areaWidth);
  // A label, an edit and a hint: one row of a three-column form.
  static void EditRow(CDialogLayout& l, const char* label, int editId, const char* hint);
  // The unit and the heat of the rows above it: the last row of a three-column form.
  static void HeatRow(CDialogLayout& l, int unitId, int unitWidth, int heatId);
  static void BuildMachineForm(CDialogLayout& l, const char* diversityHint, int unitId, int unitWidth);
  // Closes the right column's last group and the row of columns, then puts OK and Cancel under
  // them and closes the dialog's column.
  static void EndFormWithButtons(CDialogLayout& l);

  // The working copy's values that both records hold under the same names.
  CInternalLoadValues& m_Values;

private:
  void OnLightWatt();
  void OnPersons();
  void OnPerPerson(double* value, int id);
  void OnMachineWatt();
  void OnMachineKw();
  void OnDiversity();
  void OnMachineTotalFocus();
  void OnLeaveBox(int id);

  bool m_bShowing = false;  // the texts are being put into the controls, not typed
  std::map<int, CString> m_accepted;  // each number box's text before the typing began
};
