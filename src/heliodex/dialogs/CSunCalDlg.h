#pragma once
// The solar calculation dialog: a place from the location file, a date or the whole year, the
// unit and the wall data of the equivalent temperature difference. The host reads the public
// members after OK.
#include "CArray.h"
#include "CDialog.h"
#include "DatePicker.h"
#include "ReferencePicture.h"

class CSunCalDlg : public CDialog {
public:
  enum { IDD = 230 };
  enum {
    IDC_ROOMTEMP = 2006, IDC_TIMEDIFF = 2007, IDC_WALLTYPE = 2008, IDC_ABSORP = 2009,
    IDC_COUNTRY = 2010, IDC_IDOF = 2011, IDC_ALPHAO = 2012, IDC_KEIDOD = 2013, IDC_KEIDOF = 2014,
    IDC_ALLMONTH = 2016, IDC_ETD = 2017, IDC_ALT = 2019, IDC_DATETIMEPICKER_SUN = 2023,
    IDC_IDOD = 2030, IDC_COMBO_UNIT = 2031, IDC_PICTURE = 2036
  };

  explicit CSunCalDlg(CWnd* parent = nullptr);
  ~CSunCalDlg() override;

  int m_nYear;
  int m_nMonth;
  int m_nDay;
  int m_nZone;
  int m_nUnit;  // 1 SI (W), 0 kcal
  int m_bEtd;
  CString m_strCountry;
  int m_nIdod;
  int m_nIdof;
  int m_nKeidod;
  int m_nKeidof;
  int m_nAlt;
  double m_dTimeDiff;
  double m_dRoomTemp;
  CString m_strWallType;  // "M", "H" or "L"
  int m_bAllMonth;
  double m_dAbsorp;
  double m_dAlphaO;

  CComboBox m_cmbCountry;
  CComboBox m_cmbUnit;
  CComboBox m_cmbWallType;
  heliodex::DatePicker m_dtpSun;
  heliodex::ReferencePicture m_picture;
  CToolTipCtrl m_ToolTip;
  CStringArray m_arrCountryData;  // the location file's records, in step with the combo box

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  void OnContextMenu() {}
  void OnSelendokCountry();
  void OnEditupdateCountry();
  void OnAllmonth();
  void OnEtd();
  void OnSelendokComboUnit();
  void OnDatetimechangeDatetimepickerSun();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  BOOL GetCountryNames();
  void GetDateTime();
  void AddToolTips();
  void EnableWallControls(BOOL enable);
};
