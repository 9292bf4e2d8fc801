// The air-handling-unit selection (command 32007): the room's loads at its peak and minimum go
// to the chart in its automatic mode, and the chart's result is kept for the unit page.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "CAutoCalEqDlg.h"
#include "CHyxDlg.h"
#include "CHyxmathApp.h"
#include "CInletAir_Dlg.h"
#include "COrvanetDoc.h"
#include "DecimalNumber.h"
#include "DocHints.h"
#include "AirLoad.h"
#include "EquipChecks.h"
#include "OutdoorDataSource.h"
#include "Ports.h"

namespace {
const char kNotCalculated[] = "負荷計算がされていません。  ";
const char kNothingChosen[] = "必要項目が選択がされていません。";
const char kPressAuto[] = "空気線図が開いたら、自動計算ボタンを押して下さい。";
const char kNotRecorded[] = "計算結果を記録せず、空気線図を閉じます。";
const char kAutoNotRun[] = "自動計算ボタンが押されていません。";
const double kCancelled = -99.0;

bool ValidHourMonth(int hour, int month) { return hour >= 1 && hour <= 24 && month >= 1 && month <= 12; }

// The outdoor state at a room's peak hour and month, from the yearly file: the document's own
// tables hold only the months of the last room calculated. FALSE when the data folder's file
// gives no temperature for that month (the design state then goes); a month without humidities
// takes the design humidity with its temperature, as the room's loads did.
BOOL PeakOutdoorAir(const COrvanetDoc& doc, int hour, int month, double* temp, double* rh) {
    CKvdSource source(doc.m_strDataFolder, false);
    auto year = std::make_unique<loadcalc::COutdoorTables>();
    source.ReadYear(doc.m_Location.GetCountryName(), *year);
    if (year->tempRead[month - 1] != loadcalc::MonthRead::ok) return FALSE;
    *temp = year->temp[hour - 1][month - 1];
    *rh = year->humidityRead[month - 1] ? year->rh[hour - 1][month - 1]
                                        : loadcalc::DesignHumidity(CHyxmathApp(), doc.m_Location);
    return TRUE;
}

double LatentAt(const CResultData& r, int hour, int month) {
    return r.m_dInfiltLatent[hour - 1][month - 1] + r.m_dPeopleLatent[hour - 1];
}
}  // namespace

void COrvanetDoc::OnEquipSelect() {
    if (m_ResultArray.GetSize() == 0 || m_RoomArray.GetSize() == 0) {
        AfxMessageBox(kNotCalculated, MB_ICONINFORMATION);
        return;
    }
    CAutoCalEqDlg options(nullptr);
    for (int i = 0; i < m_ResultArray.GetSize(); ++i) {
        if (i < m_RoomArray.GetSize()) {
            m_ResultArray[i].m_strFloor = m_RoomArray[i].m_strFloor;
            m_ResultArray[i].m_strRoom = m_RoomArray[i].m_strRoom;
        }
        options.m_arrResult.Add(m_ResultArray[i]);
    }
    if (options.DoModal() != IDOK) return;
    const int r = options.m_nRoom;
    if (r < 0 || r >= m_RoomArray.GetSize() || r >= m_ResultArray.GetSize()) {
        AfxMessageBox(kNothingChosen, MB_ICONINFORMATION);
        return;
    }
    CHyxDlg chart(nullptr);
    chart.m_AutoCal.m_nType = options.m_nSystem;
    chart.m_AutoCal.m_dPressure = options.m_dPressure;
    chart.m_AutoCal.m_dAirChange = options.m_dMinAirChange;
    chart.m_AutoCal.m_dContactFactor = options.m_dContactFactor;
    chart.m_AutoCal.m_dMinSaTemp = options.m_dMinSupplyTemp;
    chart.m_bAutoMode = 1;
    chart.m_nUnit = m_nUnit;
    if (FillChartInput(chart, r) == 0) return;
    AfxMessageBox(kPressAuto, MB_OK | MB_ICONQUESTION);
    if (chart.DoModal() != IDOK) {
        AfxMessageBox(kNotRecorded, MB_ICONINFORMATION);
        return;
    }
    CReportFlags flags;
    flags.e = 1;
    SetReportFlags(*this, flags);
    chart.m_AutoCalRet.m_nRoom = r;
    m_EquipResult = chart.m_AutoCalRet;
    if (m_EquipResult.m_dEqTotal == 0) {
        // No unit page: the room's sheet is what Print prints, so it is also what the pane shows.
        flags.e = 0;
        flags.a = flags.p = 1;
        SetReportFlags(*this, flags);
        AfxMessageBox(kAutoNotRun, MB_ICONINFORMATION);
        CAirconData room = m_RoomArray[r];
        UpdateAllViews(GetTreeView(), r, &room);
        return;
    }
    CRoomListHint rooms(m_RoomArray);
    UpdateAllViews(GetTreeView(), -2, &rooms);
}

int COrvanetDoc::FillChartInput(CHyxDlg& chart, int r) {
    const CResultData& result = m_ResultArray[r];
    const CAirconData& room = m_RoomArray[r];
    const int ph = result.m_nPeakHour, pm = result.m_nPeakMonth;
    const int nh = result.m_nMinHour, nm = result.m_nMinMonth;
    // A room without a calculated peak has no loads to hand over.
    if (!ValidHourMonth(ph, pm) || !ValidHourMonth(nh, nm)) return 0;
    CAutoCal& in = chart.m_AutoCal;
    int complete = 1;
    if (in.m_nType == 0 || in.m_nType == 1) {
        double temp = 0.0, rh = 0.0;
        if (!PeakOutdoorAir(*this, ph, pm, &temp, &rh)) {
            m_dEquipOaDb = m_Location.GetOaDb();
            m_dEquipOaWb = m_Location.GetOaWb();
        } else {
            const CHyxmathApp hx;
            m_dEquipOaDb = temp;
            m_dEquipOaWb = hx.cal_DBRH(temp, rh, in.m_dPressure).Wb;
        }
    } else if (in.m_nType == 2) {
        const _HYXMATH s = SetInletAirState(room.m_strRoom, chart, room, r, ph, pm, nh, nm);
        m_dEquipOaDb = s.Db;
        m_dEquipOaWb = s.Wb;
        if (s.Db == kCancelled) complete = 0;
    } else {
        complete = 0;
    }
    in.m_strName = room.m_strRoom;
    in.m_dOaDb = m_dEquipOaDb;
    in.m_dOaWb = m_dEquipOaWb;
    in.m_dOaQty = std::max(room.m_OtherData.m_dOaTotal, room.m_OtherData.m_dExhaust);
    in.m_dRoomDb = platform::LeadingDecimal(room.m_strRoomDb);
    in.m_dRoomRh = platform::LeadingDecimal(room.m_strRoomRh);
    in.m_dFloorArea = platform::LeadingDecimal(room.m_strArea);
    in.m_dCeilingHeight = platform::LeadingDecimal(room.m_strHeight);
    in.m_dMaxSensible = GetRoomLoadSum(r, ph, pm);
    in.m_dMaxLatent = LatentAt(result, ph, pm);
    in.m_dMinSensible = GetRoomLoadSum(r, nh, nm);
    in.m_dMinLatent = LatentAt(result, nh, nm);
    return complete;
}

_HYXMATH COrvanetDoc::SetInletAirState(const CString& name, CHyxDlg& chart, const CAirconData& copy, int r,
                                       int peakHour, int peakMonth, int, int) {
    const double pressure = chart.m_AutoCal.m_dPressure;
    CInletAir_Dlg dlg(nullptr);
    dlg.m_strRoomName = name;
    dlg.m_dPressure = pressure;
    dlg.m_dRoomDb = platform::LeadingDecimal(copy.m_strRoomDb);
    dlg.m_dRoomRh = platform::LeadingDecimal(copy.m_strRoomRh);
    const double sensible = GetRoomLoadSum(r, peakHour, peakMonth);
    const double latent = LatentAt(m_ResultArray[r], peakHour, peakMonth);
    dlg.m_dSensible = sensible;
    dlg.m_dLatent = latent;
    // A room without load has no sensible heat factor; 0 rather than a division by zero.
    dlg.m_dShf = sensible + latent != 0 ? sensible / (sensible + latent) : 0.0;
    dlg.m_dPersonAir = copy.m_OtherData.m_dOaTotal;
    dlg.m_dExhaust = copy.m_OtherData.m_dExhaust;
    if (dlg.DoModal() != IDOK) {
        _HYXMATH cancelled{};
        cancelled.Db = kCancelled;
        return cancelled;
    }
    const CHyxmathApp hx;
    return hx.cal_DBRH(dlg.m_dSupplyDb, dlg.m_dSupplyRh, pressure);
}

int COrvanetDoc::CheckFlowHeatRatio() const { return ::CheckFlowHeatRatio(m_EquipResult); }

int COrvanetDoc::CheckAirVolume() const { return ::CheckAirVolume(m_EquipResult); }
