#pragma once
// The station dialog: a location of the location file, the span of years and the day of the
// month to fetch. The location's agency station comes from the built-in station table.
#include "CArray.h"
#include "CDialog.h"
#include "StationTable.h"

class CSelectBlkDlg : public CDialog {
public:
  enum { IDD = 311 };
  enum { IDC_SPAN_COMBO = 1013, IDC_COUNTRY_COMBO = 1015, IDC_DAY = 1017, IDC_PROGRESS = 1018 };

  explicit CSelectBlkDlg(CWnd* parent = nullptr);
  ~CSelectBlkDlg() override;

  BOOL OnInitDialog() override;
  void OnSelchangeCountryCombo();
  void OnUpdateDay();
  void OnBnClickedOk();
  void SetStationData();
  void InitStationTable();

  CString m_strDataFolder;
  int m_nPrecNo;
  int m_nBlockNo;
  int m_nSpan;
  CStringArray m_arrCountryData;
  CString m_strStationName[metgather::kStationCount];
  int m_nStationPrec[metgather::kStationCount];
  int m_nStationBlock[metgather::kStationCount];
  CString m_strCountryName;
  int m_nIdod, m_nIdof, m_nKeidod, m_nKeidof;
  CComboBox m_cmbCountry;
  CString m_strCountry;
  int m_nDay;
  CComboBox m_cmbSpan;
  CProgressCtrl m_ctrlProgress;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void BuildControls(CDialogLayout& layout) override;

private:
  void ListCountries();
  bool m_bExchanging = false;
};
