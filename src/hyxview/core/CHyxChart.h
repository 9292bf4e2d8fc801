#pragma once
// The psychrometric chart's work without its window: the points of the current system and the
// pending point, the closed systems, the texts of the input boxes, point entry, the process
// operations, the automatic air-handling-unit selection and the text export. The chart dialog
// derives from it and passes what changes here on to its controls through the hooks below;
// without a window the hooks do nothing (or, for the questions asked through small dialogs,
// answer as a cancel), so everything is computed and tested headless.
#include "AutoCalRecords.h"
#include "CArray.h"
#include "CHyxData.h"
#include "CString.h"
#include "ChartMapping.h"
#include "HyxRecord.h"

// What the chart's drawing control keeps: the point list of the current system, the pressure
// text, the displayed range and the mapping of the last paint.
struct CHyxGraphData {
  CArray<CHyxData, CHyxData&> m_Points;
  CString m_strPressure;
  double m_dDbMax = 45.0, m_dDbMin = -5.0;
  double m_dXMax = 0.035, m_dXMin = 0.0;
  ChartMapping m_mapping;  // zero until the first paint
};

// The values the air-change monitor is given and gives back.
struct AirChangeRequest {
  _HYXMATH room{};
  double shf = 0, cf = 0, pressure = 0, coilOutMin = 0;
  CString volumeText, heatText;  // preset only in automatic mode
  double airChange = 0;          // chosen air changes per hour (also after a cancel)
  double volume = 0;             // room volume, m3
  double heat = 0;               // total heat, kcal/h
};

class CHyxChart {
public:
  // Input boxes addressed by the focus index and the constant-value modes.
  enum Box { kBoxSystem = 0, kBoxDb, kBoxWb, kBoxRh, kBoxDp, kBoxHi, kBoxXi, kBoxDn, kBoxName };
  // Display ranges of the range combo.
  enum Range { kRangeL = 0, kRangeM = 1, kRangeH = 2 };

  CHyxChart();
  virtual ~CHyxChart();

  // --- served to the chart's own dialogs ---
  // Message box (question icon) for an input error code.
  void GeneralError(int code);
  int GetDataSize() const;
  // Point n (1-based) of the current system; CInvalidArgException outside 1..GetDataSize().
  _HYXMATH Get_APoint(int n) const;
  CString Get_PointName(int n) const;
  CString GetWorkDir() const;

  // --- points and systems ---
  void AddData(const CHyxData& point);
  int SetCalPoint(int add);
  CHyxData Convert_HYXMATH(const _HYXMATH& state, int number, const CString& name, STYLE style) const;
  void ShowNewValue(const CHyxData& point, const CString& name, int addFlag);
  void ReShowValue();
  void Initialize();
  void ClearValue(int keep);
  void SetReadOnly_InputBox();
  void SetReadWrite_InputBox(int n);
  void InputBoxMove(int n);
  void KeyDown();
  void KeyUp();
  void OnYes();
  void OnNo();
  void OnReset();
  // What OK does before the dialog ends: archives, offers the text file, leaves automatic mode.
  void CloseChart();
  // Hit test in chart units: the points under (x, y) are shown in turn, the last one stays.
  void Get_MousePoint(int x, int y);

  // --- display ---
  void SetUnit(int unit);
  void SetRange(Range r);
  void SetRange(double dbMax, double dbMin, double xMax, double xMin);
  // The factor of the enthalpy shown: 1.0 for kcal/kg, else that of kJ/kg.
  double DisplayFactor() const;

  // --- point entry ---
  void PointCalc();
  void PointCalc_Sub(double pressure);
  int GraphRangeCheck(const _HYXMATH& state) const;
  // Number check of a value box when it loses the focus (box kBoxDb to kBoxDn).
  void CheckValueBox(int box);
  // Constant-value mode of one quantity (kBoxDb to kBoxXi).
  void SetConstantMode(int box);
  bool IsConstantModeAvailable(int box) const;

  // --- process operations ---
  CHyxData Hyx_CP(int n);
  CHyxData Hyx_Dlt(int a, int b);
  CHyxData Hyx_Mix(int a, int b, double ratio, double P);
  CHyxData Hyx_Heat_Temp(int n, double rise, double P);
  int Hyx_Heat_Air(int n, double heat, double airQty, double shf, double P);
  CHyxData Hyx_Hh_Steam(int a, int b, double P);
  CHyxData Hyx_Hh_Water(int a, int b, double P);
  CHyxData Hyx_Hh_HotWater(int a, int b, double waterTemp, double P);
  CHyxData Hyx_Slop_Temp(int a, int b, double value, double P);
  CHyxData Hyx_Slop_Enthlpy(int a, int b, double value, double P);
  int Hyx_Shf(int automatic, int reheatSet, int n, double shf, double cf, double P, double saTemp,
              double& airChanges);
  double Hyx_Shf_FanQty(int n, double shf, double cf, double P, double& temperature, double load);
  int ReHeaterMain(int n, _HYXMATH room, int ask, double shf, double cf, double limit, double P,
                   double& airChanges);
  int ReHeatSASet(int n, _HYXMATH room, int withOffCoil, double shf, double cf, double saTemp,
                  double P);
  int ReHeatAirChange(int n, _HYXMATH room, double shf, double cf, double limit, double P,
                      double& airChanges);

  // --- automatic selection ---
  void OnButtonAuto() { AutoCal(); }
  void AutoCal();
  void AutoCal_Case0(int type);
  void AutoCal_Case1(int type);
  void AutoCal_Case2(int type);
  CAutoCal_Answer AutoCal_PartA(CAutoCal rec, int type);
  int AutoCal_Room(double P);
  int AutoCal_Oa(double db, double wb, double P);
  double AutoCal_SaQty(int room, int supply, double load) const;
  double AutoCal_Fan_MinQty(int room, double cf, double P, double& temperature, double totalLoad,
                            double sensibleLoad, double& shf, double roomVolume, double airChanges);
  void GetEquipmentData(int type, CAutoCal_Answer answer);

  // --- state the dialogs and the host read ---
  const CHyxGraphData& Graph() const { return m_graphData; }
  CHyxGraphData& Graph() { return m_graphData; }
  bool IsBoxReadOnly(int box) const { return m_bReadOnly[box] != 0; }
  bool IsAutoButtonEnabled() const { return m_bAutoEnabled; }
  bool IsEqcButtonEnabled() const { return m_bEqcEnabled; }
  // The chart's own design-condition dialog enables the automatic calculation.
  void EnableAutoButton() { SetAutoButtons(true, m_bEqcEnabled); }
  int PendingAddFlag() const { return m_bAddOnYes; }
  STYLE PendingStyle() const { return m_nPendingStyle; }
  const CString& PendingName() const { return m_strPendingName; }
  const double* PendingValues() const { return m_dPending; }
  int LastPoint() const { return m_nLastPoint; }
  int FocusIndex() const { return m_nFocus; }
  int SystemCount() const { return m_nSystemCount; }
  const CArray<CString, const CString&>& SystemNames() const { return m_SystemNames; }
  const CArray<CHyxData, CHyxData&>& ArchivePoints() const { return m_ArchivePoints; }
  const CArray<CAutoCal_Ret, const CAutoCal_Ret&>& ArchiveResults() const { return m_ArchiveResults; }

protected:
  // --- hooks of the window ---
  virtual bool ReadControls() { return true; }
  // The controls read as values are taken for a point: every value box held to its range too.
  virtual bool TakeControls() { return ReadControls(); }
  virtual void WriteControls() {}
  // What value box box shows: its text, or, without a window, the text it holds.
  virtual CString ShownText(int box) { return BoxText(box); }
  virtual void OnInputBoxesChanged() {}
  virtual void OnButtonsChanged() {}
  virtual void MoveFocus(int /*box*/) {}
  virtual void RepaintChart(bool /*erase*/) {}
  virtual void Beep() {}
  virtual void OnUnitChanged() {}
  // The reheat choice: IDOK with mode 0 (given supply temperature) or 1 (air-change monitor).
  virtual int RunReheatDialog(double coilOutMin, int& mode, double& saTemp);
  // The air-change monitor; IDOK when a rate was chosen.
  virtual int RunAirChangeDialog(AirChangeRequest& request);
  // The result dialog of a run started from the chart's own design-condition dialog.
  virtual void DisplayData(const CAutoCal_Ret& result);
  // Writes the text file (asked for at OK).
  virtual void WriteTextFile();

  void SetAutoButtons(bool autoEnabled, bool eqcEnabled);

public:
  // --- public face of the chart (the host's members) ---
  int m_bAutoMode;
  int m_nUnit;
  CAutoCal m_AutoCal;
  CAutoCal_Ret m_AutoCalRet;

protected:
  int m_bAddOnYes;
  STYLE m_nPendingStyle;
  int m_nLastPoint;
  CString m_strPendingName;
  double m_dPending[13];
  int m_nFocus;
  int m_nSystemCount;
  int m_nArchivedAtReset;
  CArray<CString, const CString&> m_SystemNames;
  CArray<CHyxData, CHyxData&> m_ArchivePoints;
  CArray<CAutoCal_Ret, const CAutoCal_Ret&> m_ArchiveResults;
  CArray<int, int> m_ArchiveResultOfRun;  // 1 for a result archived while in automatic mode
  CString m_strPressure, m_strSystem, m_strPointName;
  CString m_strDb, m_strWb, m_strRh, m_strDp, m_strHi, m_strXi, m_strDn;

  // The text of a value box (kBoxDb to kBoxDn).
  CString& BoxText(int box);
  const CString& BoxText(int box) const;

private:
  friend class CWriteFile;
  friend class HyxChartTestAccess;

  // A point of an operation with the starts of its process lines (null: no line).
  CHyxData MakePoint(const _HYXMATH& state, const char* name, STYLE style,
                     const _HYXMATH* from1 = nullptr, const _HYXMATH* from2 = nullptr) const;
  // The common finish: the point becomes the pending point when it lies in the displayed range,
  // else the range message. True when shown.
  bool Finish(const CHyxData& point);
  // Shows the point and adds it at once; its number, or 0 outside the range.
  int AddPoint(const CHyxData& point);
  void ShowRangeMessage() const;
  int AddPendingByYes();
  // The outdoor-air point and its mix with the room air at the coil volume into the answer; both
  // are the room point when the design has no outdoor air.
  bool AutoCal_MixOutdoor(CAutoCal_Answer& answer);
  // Adds the coil inlet, outdoor and return air in their volumes' proportions; its number.
  int AutoCal_CoilInlet(int oa, int room, double oaQty, double coilQty, double P);
  int SetPointTexts(const char* name, const char* db, const char* wb, const char* rh, double P);

  CHyxGraphData m_graphData;
  int m_bReadOnly[9];  // by Box: the value boxes, and the point name at kBoxName
  bool m_bAutoEnabled = false;
  bool m_bEqcEnabled = true;
};
