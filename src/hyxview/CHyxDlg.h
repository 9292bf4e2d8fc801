#pragma once
// The psychrometric chart dialog. A host builds it as a local object, optionally writes the
// design input of the automatic selection, runs it modally and reads the result after OK.
// The work itself is the chart's (CHyxChart); this class gives it its window: the controls, the
// chart drawing, the keys, the context menu and the bitmap export.
#include "CDialog.h"
#include "CHyxChart.h"
#include "CStaticGraph.h"
#include "Controls.h"
#include "DataExchange.h"

class CHyxDlg : public CDialog, public CHyxChart {
public:
  enum { IDD = 327 };
  // Control ids.
  enum : int {
    IDC_RANGE = 3000, IDC_DN = 3002, IDC_XI = 3003, IDC_HI = 3004, IDC_DP = 3005, IDC_RH = 3006,
    IDC_WB = 3007, IDC_DB = 3008, IDC_POINT_NAME = 3009, IDC_SYSTEM = 3010, IDC_PRESSURE = 3011,
    IDC_CAL = 5020, IDC_YES = 5029, IDC_NO = 5033, IDC_GRAPH = 5037, IDC_RESET = 5096,
    IDC_CP = 5097, IDC_EQC = 5098, IDC_CAP = 5099, IDC_DLT = 5100, IDC_HH = 5101,
    IDC_SLOPE = 5102, IDC_HEAT = 5103, IDC_MIX = 5104, IDC_SHF = 5105, IDC_AUTO = 5106,
    IDC_UNIT = 5138, IDC_HI_LABEL = 5139
  };
  // Context menu commands.
  enum : int {
    ID_CONST_HI = 35776, ID_CONST_XI = 35777, ID_CONST_DP = 35779, ID_CONST_RH = 35780,
    ID_CONST_WB = 35781, ID_CONST_DB = 35782, ID_CALCULATOR = 35789, ID_AIRCON = 35790,
    ID_COIL = 35791, ID_RANGE_OPTION = 35794, ID_BITMAP = 35795
  };

  explicit CHyxDlg(CWnd* parent = nullptr);
  ~CHyxDlg() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  // The dialog's page of the chart's help book.
  static constexpr const char kHelpPage[] = "index.htm";

  // Selects entry n of the unit combo box without changing the unit or the display.
  void RemoteUnitChange(int n);

  // --- handlers ---
  void OnButtonCal() { PointCalc(); }
  void OnButtonYes() { OnYes(); }
  void OnButtonNo() { OnNo(); }
  void OnButtonReset() { OnReset(); }
  void OnSelchangeUnit();
  void OnSelendokRange();
  void OnKillfocusPressure();
  void OnSetfocusSystem();
  void OnSetfocusPointName();
  // A click on the chart at client pixel (x, y) of a client area width x height.
  void OnChartClick(int x, int y, int width, int height);
  // Context menu: whether an item is enabled, and its command.
  bool IsMenuItemEnabled(int id);
  void OnMenuCommand(int id);
  void OnMenuBitmap();
  // The process and calculator buttons and menu items, each through its dialog.
  void OnButtonShf();
  void OnButtonMix();
  void OnButtonHeat();
  void OnButtonSlope();
  void OnButtonHh();
  void OnButtonDlt();
  void OnButtonCap();
  void OnButtonEqc();
  void OnButtonCp();
  void OnMenuCalculator();
  void OnMenuAircon();
  void OnMenuRangeOption();
  // Writes name onto the chart and saves the chart as a 16-colour bitmap.
  void GetImageData(const CString& name);

  CStaticGraph m_graph;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

  // False when a box refused what it holds (it then shows its former value again).
  bool ReadControls() override;
  // False when a value box refused what it holds; it then shows the value it had.
  bool TakeControls() override;
  void WriteControls() override;
  CString ShownText(int box) override;
  void OnInputBoxesChanged() override;
  void OnButtonsChanged() override;
  void MoveFocus(int box) override;
  void RepaintChart(bool erase) override;
  void Beep() override;
  void OnUnitChanged() override;
  int RunReheatDialog(double coilOutMin, int& mode, double& saTemp) override;
  int RunAirChangeDialog(AirChangeRequest& request) override;
  void DisplayData(const CAutoCal_Ret& result) override;

private:
  // Whether control id is a writable box that takes letters (typed there they are text, not
  // commands).
  bool TakesTyping(int ctrlId);
  void ShowContextMenu();
  void WireToolDialogs();
  // The pressure text as the operations take it, once the controls are read.
  double Pressure();
  CEdit& BoxEdit(int box);
  // A value box (kBoxDb to kBoxDn) in the exchange: read as typed, held to its range only as the
  // values are taken, so that leaving a box keeps its own check.
  void ExchangeValueBox(CDataExchange* pDX, int box);
  NumberRange ValueBoxRange(int box) const;

  CEdit m_editPointName, m_editPressure, m_editSystem;
  CEdit m_editDb, m_editWb, m_editRh, m_editDp, m_editHi, m_editXi, m_editDn;
  CStatic m_staticHiLabel;
  CComboBox m_comboUnit, m_comboRange;
  CButton m_btnAuto;
  CButton m_btnEqc;
  CToolTipCtrl m_toolTip;
  bool m_inExchange = false;
  bool m_taking = false;
};
