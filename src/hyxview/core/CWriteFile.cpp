#include "CWriteFile.h"

#include "CCheckData.h"
#include "CExFileControl.h"
#include "CHyxChart.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "HeatUnits.h"
#include "Ports.h"
#include "UnitConversions.h"

namespace {

const char* const kDashes =
    "----------------------------------------------------------------------------\n";
using hyxmath::kKcalPerKw;

// Each system type under its own name: 1 is the coil bypass, 2 the secondary cycle.
const char* SystemTypeName(int type) {
  static const char* const kNames[] = {"単純冷房サイクル", "ﾊﾞｲﾊﾟｽ制御", "２次サイクル",
                                       "露点温度制御", "全外気システム"};
  return type >= 0 && type < 5 ? kNames[type] : "";
}

}  // namespace

CWriteFile::CWriteFile() = default;

CWriteFile::~CWriteFile() = default;

void CWriteFile::WriteData(const char* defaultName, const CHyxChart& chart) {
  const CString folder = platform::GetCurrentFolder();
  m_Points.Copy(chart.m_ArchivePoints);
  m_Names.Copy(chart.m_SystemNames);
  m_Results.Copy(chart.m_ArchiveResults);
  m_ResultOfRun.Copy(chart.m_ArchiveResultOfRun);
  CStdioFile file;
  CExFileControl opener;
  // The chart belongs to no project: its export is proposed in the user's documents, never in
  // the program's hidden data folder (the current folder).
  const CString documents = platform::UserFileFolder(CString());
  if (opener.OpenDataFileSaveNew(defaultName, documents, "txt", file)) {
    const LocalTime now = ports::Clock().Now();
    CString date;
    date.Format("%04d %02d %02d", now.year, now.month, now.day);
    platform::WriteAndClose(file, [&] { file.WriteString(FormatText(date)); });
  }
  platform::SetCurrentFolder(folder);
}

CString CWriteFile::FormatText(const CString& date) const {
  CString text;
  int system = 0;
  for (int i = 0; i < m_Points.GetSize(); ++i) {
    const CHyxData& p = m_Points[i];
    if (p.GetN() == 1 && system <= m_Points.GetSize()) {
      const CString name = system < m_Names.GetSize() ? m_Names[system] : CString();
      text += HeaderBlock(name, date, system == 0);
      ++system;
    }
    text += PointLine(p);
  }
  // A result archived at a reset is written too: the user was shown it before the reset.
  for (int i = 0; i < m_Results.GetSize(); ++i)
    if (i < m_ResultOfRun.GetSize() && m_ResultOfRun[i] == 1) text += ResultBlock(m_Results[i]);
  text += "------------------------------- Data End -----------------------------------\n";
  return text;
}

CString CWriteFile::HeaderBlock(const CString& systemName, const CString& date, bool first) const {
  CString block, line;
  if (!first) block += "\n\n";
  line.Format("Location (%s)  Date (%s)\n", static_cast<const char*>(systemName),
              static_cast<const char*>(date));
  block += line;
  block += kDashes;
  line.Format("%2s,%5s,%6s,%6s,%6s,%6s,%9s,%9s,%9s,%8s\n", "No", "Name", "  DB  ", "  WB  ",
              "  RH  ", "Dew Pt", "  Entpy  ", "Entpy(SI)", "    Abs   ", "Density");
  block += line;
  // The last column is the density the chart shows, kilograms of dry air per cubic metre.
  line.Format("%8s,%6s,%6s,%6s,%6s,%9s,%9s,%9s,%8s\n", "        ", " degC ", " degC ", " (%) ",
              " degC ", "(Kcal/kg)", " (KJ/kg) ", "(Kg/Kg.DA)", "(Kg/m3)");
  block += line;
  block += kDashes;
  return block;
}

CString CWriteFile::PointLine(const CHyxData& p) const {
  CString line;
  line.Format("%02d,%5s,%6.2f,%6.2f,%6.2f,%6.2f,%9.4f,%9.4f,%10.6f,%8.4f\n", p.GetN(),
              static_cast<const char*>(p.GetStrPn()), p.GetDb(), p.GetWb(), p.GetRh(), p.GetDp(),
              p.GetHi(), p.GetHi() / units::kKcalPerKj, p.GetXi(), p.GetDn());
  return line;
}

CString CWriteFile::ResultBlock(const CAutoCal_Ret& r) const {
  CCheckData c;
  CString block, line;
  auto heatLine = [&](const char* label, double kcal) {
    line.Format("%s：   %8s(kcal/h) / %6s(kW) \n", label, static_cast<const char*>(c.nci(0, kcal)),
                static_cast<const char*>(c.nci(2, kcal / kKcalPerKw)));
    block += line;
  };
  block += "---------------------------- 自動計算データ --------------------------------\n";
  line.Format("Location (%s)\n", static_cast<const char*>(r.m_strName));
  block += line;
  line.Format("床面積：%6s(㎡) / 天井高：%4s(m) \n", static_cast<const char*>(c.nci(1, r.m_dFloorArea)),
              static_cast<const char*>(c.nci(1, r.m_dCeilingHeight)));
  block += line;
  line.Format("システムの種類：　　%s\n", SystemTypeName(r.m_nType));
  block += line;
  heatLine("空調機全熱    ", r.m_dEqTotal);
  heatLine("空調機顕熱    ", r.m_dEqSensible);
  heatLine("外気負荷      ", r.m_dOaLoad);
  heatLine("送風機負荷    ", r.m_dFanLoad);
  line.Format("負荷補正再熱  ：     %6s(kW) \n",
              static_cast<const char*>(c.nci(2, r.m_dLoadReheat / kKcalPerKw)));
  block += line;
  line.Format("システム再熱  ：     %6s(kW) \n",
              static_cast<const char*>(c.nci(2, r.m_dSysReheat / kKcalPerKw)));
  block += line;
  line.Format("全送風量      ：     %6s(CMH) 換気回数 %4s(N/H)\n",
              static_cast<const char*>(c.nci(0, r.m_dSaQty)),
              static_cast<const char*>(c.nci(1, r.m_dAirChange)));
  block += line;
  line.Format("コイル通過風量：最大%7s(CMH) 最小%7s(CMH)\n",
              static_cast<const char*>(c.nci(0, r.m_dCoilQtyMax)),
              static_cast<const char*>(c.nci(0, r.m_dCoilQtyMin)));
  block += line;
  line.Format("ﾊﾞｲﾊﾟｽ風量　　：最大%7s(CMH) 最小%7s(CMH)\n",
              static_cast<const char*>(c.nci(0, r.m_dBypassQtyMax)),
              static_cast<const char*>(c.nci(0, r.m_dBypassQtyMin)));
  block += line;
  line.Format("外気量        ：　   %6s(CMH) \n", static_cast<const char*>(c.nci(0, r.m_dOaQty)));
  block += line;
  return block;
}

void CHyxChart::WriteTextFile() {
  CWriteFile writer;
  writer.WriteData("HyxData", *this);
}
