// Worked figures of the two load dialogs, typed as the user types them: the simple dialog's
// machine heat from a total in kW, and the flow through an opening that the other-loads dialog
// has the infiltration dialog work out for its room.
#include <gtest/gtest.h>

#include "CInfiltDlg.h"
#include "COtherDlg.h"
#include "CSimpleDlg.h"
#include "ModalScript.h"
#include "ScriptedPorts.h"

namespace {

CString Shown(CDialog& dlg, int id) {
  CString s = dlg.GetDlgItemText(id);
  s.Trim();
  return s;
}

// 2.5 kW of machines at 50 % in a 50 ㎡ room: 1,250 W, which is 1,075 kcal/h.
TEST(SimpleDlgWorked, AMachineTotalInKwGivesItsHeatInEitherUnit) {
  const struct {
    int unit;
    const char* heat;
  } cases[] = {{0, "1,075"}, {1, "1,250"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    CSimpleDlg dlg;
    dlg.m_nUnit = c.unit;
    dlg.m_dArea = 50;
    dlg.OnInitDialog();
    dlg.SendCommand(CSimpleDlg::IDC_MACHINE_KW, EN_SETFOCUS);
    dlg.SetDlgItemText(CSimpleDlg::IDC_MACHINE_KW, "2.5");
    dlg.SetDlgItemText(CSimpleDlg::IDC_DIVERSITY, "50");
    EXPECT_EQ(Shown(dlg, CSimpleDlg::IDC_MACHINE_HEAT), c.heat);
    dlg.ClickButton(IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_SimpleData.m_dMachineKw, 2.5);
  }
}

// A door 2 m wide and 2.25 m high, open 100 s, between the room at 26 ℃ / 50 % and outdoor air
// at 34 ℃ / 60 %. By hand: x = 0.622 pw / (P − pw), the density 1 / ((287.055 + 461.52 x) T /
// 101325): room 1.16036, outdoor 1.11298 kg/m³; the flow sqrt(9.8 × 0.04738 / 1.13667) ×
// (2 × 0.8 / 3) × 2.25^1.5 = 1.1505 m³/s, 115 m³ in the 100 s. The room's state is the one the
// other-loads dialog was opened with.
TEST(OtherDlgWorked, TheOpeningFlowIsThatOfTheRoomsOwnAir) {
  COtherDlg dlg;
  dlg.m_nUnit = 0;
  dlg.m_dArea = 100;
  dlg.m_dHeight = 3;
  dlg.m_dRoomTemp = 26;
  dlg.m_dRoomRh = 50;
  dlg.m_strRoom = "事務室";
  dlg.OnInitDialog();
  CString shownFlow;
  ModalScript script;
  script.ThenOn<CInfiltDlg>([&](CInfiltDlg& d) -> INT_PTR {
    d.ClickButton(CInfiltDlg::IDC_COOLING);
    CInfiltData door;
    door.m_strName = "DOOR";
    door.m_strWidth = "2";
    door.m_strHeight = "2.25";
    door.m_strDb = "34";
    door.m_strRh = "60";
    door.m_strSeconds = "100";
    d.m_arrInfiltData.Add(door);
    d.ClickButton(CInfiltDlg::IDC_OPENING_CALC);
    shownFlow = d.GetDlgItemText(CInfiltDlg::IDC_OPENING_FLOW);
    EXPECT_NEAR(d.m_dOpeningFlow, 115.05, 0.1);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  dlg.ClickButton(COtherDlg::IDC_INFILT_CALC);
  EXPECT_EQ(shownFlow, "115");
}

}  // namespace
