// The chart's buttons, menu items and hooks run their dialogs and then the chart's operations;
// the dialogs are run without windows through a scripted modal loop.
#include <functional>

#include "CAirChangeDlg.h"
#include "CAutoEQCDlg.h"
#include "CAutoEQC_ResultDlg.h"
#include "CCheckData.h"
#include "CCalPointDlg.h"
#include "CCoilCapDlg.h"
#include "CDeltaDlg.h"
#include "CGeneralDlg.h"
#include "CGraphViewRangeDlg.h"
#include "CHHDlg.h"
#include "CHeatDlg.h"
#include "CHyxDlg.h"
#include "CHyxmathApp.h"
#include "CMixDlg.h"
#include "CReHeaterDlg.h"
#include "CShfDlg.h"
#include "CSlopCalDlg.h"
#include "ToolDlgTestSupport.h"

namespace {

// The chart dialog without a window, its hooks reachable.
struct Chart : CHyxDlg {
  using CHyxDlg::DisplayData;
  using CHyxDlg::RunAirChangeDialog;
  using CHyxDlg::RunReheatDialog;
  Chart() {
    EnsureControls();
    OnInitDialog();
  }
  void Add(const char* db, const char* rh, const char* name) {
    GetDlgItem(IDC_POINT_NAME)->SetWindowText(name);
    GetDlgItem(IDC_DB)->SetWindowText(db);
    GetDlgItem(IDC_RH)->SetWindowText(rh);
    OnButtonCal();
    OnButtonYes();
  }
};

// Every modal run of the test goes through fn, with the dialog opened; the answer is the
// dialog's own result once it ended, else a cancel.
class ScriptedModal {
public:
  explicit ScriptedModal(std::function<void(CDialog&)> fn) {
    m_previous = CDialog::SetModalRunner([this, fn](CDialog& d) -> INT_PTR {
      ++runs;
      Open(d);
      fn(d);
      return d.IsEnded() ? d.GetModalResult() : IDCANCEL;
    });
  }
  ~ScriptedModal() { CDialog::SetModalRunner(m_previous); }
  int runs = 0;

private:
  CDialog::ModalRunner m_previous;
};

template <class D>
D& As(CDialog& d) {
  auto* p = dynamic_cast<D*>(&d);
  if (!p) ADD_FAILURE() << "another dialog was opened";
  return *p;
}

struct ButtonCase {
  const char* what;
  int button;
  std::function<void(CDialog&)> script;
  const char* pendingName;
};

TEST(ToolDialogsFromTheChart, ButtonsRunTheirOperationAfterOk) {
  const ButtonCase cases[] = {
      {"mix", CHyxDlg::IDC_MIX,
       [](CDialog& d) {
         Type(d, CMixDlg::IDC_POINT_A, "1");
         Type(d, CMixDlg::IDC_POINT_B, "2");
         Type(d, CMixDlg::IDC_RATIO, "1");
         As<CMixDlg>(d).OnCalculate();
       },
       "Mix"},
      {"heat", CHyxDlg::IDC_HEAT,
       [](CDialog& d) {
         Type(d, CHeatDlg::IDC_POINT, "2");
         d.ClickButton(CHeatDlg::IDC_MODE_TEMP);
         Type(d, CHeatDlg::IDC_TEMP_DIFF, "5");
         As<CHeatDlg>(d).OnCalculate();
       },
       "Heat"},
      {"slope", CHyxDlg::IDC_SLOPE,
       [](CDialog& d) {
         Type(d, CSlopCalDlg::IDC_POINT_A, "1");
         Type(d, CSlopCalDlg::IDC_POINT_B, "2");
         Type(d, CSlopCalDlg::IDC_DB_DIFF, "4");
         As<CSlopCalDlg>(d).OnCalculate();
       },
       "B.P"},
      {"humidifier", CHyxDlg::IDC_HH,
       [](CDialog& d) {
         Type(d, CHHDlg::IDC_POINT_A, "2");
         Type(d, CHHDlg::IDC_POINT_B, "1");
         d.ClickButton(CHHDlg::IDC_WATER);
         d.ClickButton(CHHDlg::IDC_HOT_WATER);
         Type(d, CHHDlg::IDC_WATER_TEMP, "60");
         As<CHHDlg>(d).OnCalculate();
       },
       "Hum"},
      {"difference", CHyxDlg::IDC_DLT,
       [](CDialog& d) {
         Type(d, CDeltaDlg::IDC_POINT_A, "1");
         Type(d, CDeltaDlg::IDC_POINT_B, "2");
         As<CDeltaDlg>(d).OnCalculate();
       },
       ""},
      {"point state", CHyxDlg::IDC_CP,
       [](CDialog& d) {
         Type(d, CCalPointDlg::IDC_POINT, "2");
         As<CCalPointDlg>(d).OnCalculate();
       },
       "P2"},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.what);
    Chart chart;
    chart.Add("30", "50", "P1");
    chart.Add("20", "40", "P2");
    RecordingMessageBox box;
    ScriptedModal modal(c.script);
    chart.ClickButton(c.button);
    EXPECT_EQ(modal.runs, 1);
    EXPECT_EQ(chart.PendingName(), c.pendingName);
    EXPECT_EQ(chart.PendingAddFlag(), 1);
    EXPECT_TRUE(box.texts.empty()) << Printable(box.texts.front());
  }
}

TEST(ToolDialogsFromTheChart, CancelComputesNothing) {
  for (int button : {CHyxDlg::IDC_MIX, CHyxDlg::IDC_SHF, CHyxDlg::IDC_HEAT, CHyxDlg::IDC_SLOPE,
                     CHyxDlg::IDC_HH, CHyxDlg::IDC_DLT, CHyxDlg::IDC_CP}) {
    Chart chart;
    chart.Add("30", "50", "P1");
    ScriptedModal modal([](CDialog& d) { d.ClickButton(IDCANCEL); });
    chart.ClickButton(button);
    EXPECT_EQ(modal.runs, 1);
    EXPECT_EQ(chart.PendingAddFlag(), 0);
    EXPECT_EQ(chart.GetDataSize(), 1);
  }
}

TEST(ToolDialogsFromTheChart, CoolingWithoutReheatSettingAddsTheSupplyPointAtOnce) {
  Chart chart;
  chart.Add("26", "50", "RM");
  RecordingMessageBox box;
  ScriptedModal modal([](CDialog& d) {
    d.ClickButton(CShfDlg::IDC_AUTO);
    d.ClickButton(CShfDlg::IDC_REHEAT);
    Type(d, CShfDlg::IDC_POINT, "1");
    Type(d, CShfDlg::IDC_SHF, "0.8");
    Type(d, CShfDlg::IDC_SA_TEMP, "16");
    d.SendKey(VK_RETURN);
  });
  chart.ClickButton(CHyxDlg::IDC_SHF);
  ASSERT_EQ(chart.GetDataSize(), 2);
  EXPECT_EQ(chart.Get_PointName(2), "S.A");
  EXPECT_NEAR(chart.Get_APoint(2).Db, 16, 0.01);
  EXPECT_EQ(chart.PendingAddFlag(), 0);
}

TEST(ToolDialogsFromTheChart, ReheatAndAirChangeHooksUseTheirDialogs) {
  Chart chart;
  int mode = -1;
  double saTemp = 0;
  {
    ScriptedModal modal([](CDialog& d) {
      EXPECT_EQ(d.GetDlgItemText(CReHeaterDlg::IDC_COIL_OUT_MIN), " 11.50");
      Type(d, CReHeaterDlg::IDC_SA_TEMP, "14");
      d.ClickButton(CReHeaterDlg::IDC_OK);
    });
    EXPECT_EQ(chart.RunReheatDialog(11.5, mode, saTemp), IDOK);
  }
  EXPECT_EQ(mode, 0);
  EXPECT_DOUBLE_EQ(saTemp, 14);

  AirChangeRequest r;
  r.room = CHyxmathApp().cal_DBRH(26, 50, 1013.25);
  r.shf = 0.8;
  r.cf = 0.95;
  r.pressure = 1013.25;
  r.coilOutMin = 5;
  r.volumeText = "     270";
  r.heatText = "       500";
  ScriptedModal modal([](CDialog& d) {
    auto& a = As<CAirChangeDlg>(d);
    a.ClickButton(CAirChangeDlg::IDC_TRIAL);
    a.m_grid.ClickAt(2, 0);  // 9 air changes
    a.ClickButton(IDOK);
  });
  EXPECT_EQ(chart.RunAirChangeDialog(r), IDOK);
  EXPECT_EQ(r.airChange, 9);
  EXPECT_EQ(r.volume, 270);
  // The preset heat is shown in whole watts, and what is shown is what is used.
  EXPECT_EQ(CCheckData().nci(0, 500 * 1.162790698), "581");
  EXPECT_DOUBLE_EQ(r.heat, 581 / 1.162790698);
}

TEST(ToolDialogsFromTheChart, DesignConditionsThenAutomaticRunShowsTheResult) {
  Chart chart;
  chart.m_nUnit = 0;
  double shownTotal = -1;
  RecordingMessageBox box;
  ScriptedModal modal([&](CDialog& d) {
    if (auto* eqc = dynamic_cast<CAutoEQCDlg*>(&d)) {
      EXPECT_EQ(eqc->m_strName, "System 1");
      Type(d, CAutoEQCDlg::IDC_FLOOR_AREA, "100");
      Type(d, CAutoEQCDlg::IDC_CEILING_HEIGHT, "2.7");
      Type(d, CAutoEQCDlg::IDC_MAX_TOTAL, "10000");
      Type(d, CAutoEQCDlg::IDC_MAX_SENSIBLE, "8000");
      Type(d, CAutoEQCDlg::IDC_AIR_CHANGE, "2");
      d.ClickButton(IDOK);
    } else if (auto* result = dynamic_cast<CAutoEQC_ResultDlg*>(&d)) {
      shownTotal = result->m_dEqTotal;
      EXPECT_EQ(d.GetDlgItemText(5183), CCheckData().nci(0, result->m_dEqTotal));
      d.ClickButton(IDOK);
    }
  });
  chart.ClickButton(CHyxDlg::IDC_EQC);
  EXPECT_EQ(chart.m_bAutoMode, 1);
  EXPECT_EQ(chart.m_AutoCal.m_bInput, 1);
  EXPECT_TRUE(chart.GetDlgItem(CHyxDlg::IDC_AUTO)->IsWindowEnabled());
  EXPECT_FALSE(chart.IsMenuItemEnabled(CHyxDlg::ID_AIRCON));
  chart.ClickButton(CHyxDlg::IDC_AUTO);
  EXPECT_GT(chart.m_AutoCalRet.m_dEqTotal, 0);
  EXPECT_DOUBLE_EQ(shownTotal, chart.m_AutoCalRet.m_dEqTotal);
}

TEST(ToolDialogsFromTheChart, MenuItemsOpenTheirDialogs) {
  Chart chart;
  chart.Add("30", "50", "P1");
  {
    ScriptedModal modal([](CDialog& d) {
      auto& r = As<CGraphViewRangeDlg>(d);
      EXPECT_DOUBLE_EQ(r.m_dMaxX, 35);
      Type(d, CGraphViewRangeDlg::IDC_MAX_DB, "40");
      Type(d, CGraphViewRangeDlg::IDC_MAX_X, "30");
      d.ClickButton(IDOK);
    });
    chart.OnMenuCommand(CHyxDlg::ID_RANGE_OPTION);
  }
  EXPECT_DOUBLE_EQ(chart.Graph().m_dDbMax, 40);
  EXPECT_DOUBLE_EQ(chart.Graph().m_dXMax, 0.030);
  int opened = 0;
  ScriptedModal modal([&](CDialog& d) {
    opened += dynamic_cast<CGeneralDlg*>(&d) ? 1 : 0;
    opened += dynamic_cast<CCoilCapDlg*>(&d) ? 10 : 0;
    opened += dynamic_cast<CAutoEQCDlg*>(&d) ? 100 : 0;
    d.ClickButton(IDCANCEL);
  });
  chart.OnMenuCommand(CHyxDlg::ID_CALCULATOR);
  chart.OnMenuCommand(CHyxDlg::ID_COIL);
  chart.OnMenuCommand(CHyxDlg::ID_AIRCON);
  chart.ClickButton(CHyxDlg::IDC_CAP);
  EXPECT_EQ(opened, 121);
  EXPECT_EQ(chart.m_bAutoMode, 0);
}

}  // namespace
