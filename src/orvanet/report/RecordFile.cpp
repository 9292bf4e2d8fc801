#include "RecordFile.h"

#include "CExFileControl.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "ReportUnits.h"

namespace {

// Thousands of the display unit: Mcal/h or kW.
double Thousands(const COrvanetDocData& doc, double kcal) { return kcal * report::UnitFactor(doc.m_nUnit) / 1000.0; }

const char* UnitLabel(const COrvanetDocData& doc) { return !loadcalc::IsSiUnit(doc.m_nUnit) ? "単位(Mcal/h)" : "SI (kW) 単位"; }

// Hours of the period that have a table row; a period is checked by its dialog, this only keeps
// a damaged one inside the tables.
int FirstHour(const CLoadPeriod& p) { return p.nStartHour < 1 ? 1 : p.nStartHour; }
int LastHour(const CLoadPeriod& p) { return p.nEndHour > 24 ? 24 : p.nEndHour; }

void WriteHourHeads(CStdioFile& file, const CLoadPeriod& period) {
  CString line = "     　 ,";
  for (int h = FirstHour(period); h <= LastHour(period); ++h) line.AppendFormat("　 [%2d],", h);
  file.WriteString(line + "\n");
}

template <class ValueOf>
void WriteHourRow(CStdioFile& file, const CLoadPeriod& period, const char* label, const char* format,
                  ValueOf value) {
  CString line = label;
  for (int h = FirstHour(period); h <= LastHour(period); ++h) line.AppendFormat(format, value(h - 1));
  file.WriteString(line + "\n");
}

}  // namespace

void WriteRecordHeader(const COrvanetDocData& doc, const CArray<CResultData, CResultData>& dialogResults,
                       CStdioFile& file, const CLoadPeriod& period) {
  CString line;
  line.Format("Country Name : %20s \n", doc.m_strLocation.GetString());
  file.WriteString(line);
  line.Format("Project Name : %20s \n", doc.m_strProject.GetString());
  file.WriteString(line);
  line.Format("運転期間 : 開始[%2d]月～終了[%2d]月/ 開始[%2d]時～終了[%2d]時\n\n", period.nStartMonth,
              period.nEndMonth, period.nStartHour, period.nEndHour);
  file.WriteString(line);
  file.WriteString("** 対象部屋一覧 **\n");
  for (int i = 0; i < doc.m_ResultArray.GetSize(); ++i)
    if (i < dialogResults.GetSize() && dialogResults[i].m_nStatus == 1)
      file.WriteString(doc.m_ResultArray[i].m_strRoom + "\n");
  file.WriteString("\n");
}

void WriteRecordSkinLoads(const COrvanetDocData& doc, CStdioFile& file, const CLoadPeriod& period) {
  CString line;
  line.Format("***** 時間毎のスキンロード 横軸は時間　[%s] \n\n", UnitLabel(doc));
  file.WriteString(line);
  WriteHourHeads(file, period);
  loadcalc::ForEachPeriodMonth(period, [&](int m) {
    if (m < 1 || m > 12) return;
    CString label;
    label.Format("　[%2d]月,", m);
    WriteHourRow(file, period, label, "%7.3f,", [&](int h) { return Thousands(doc, doc.m_dTotalSkin[h][m - 1]); });
  });
  file.WriteString("\n");
}

void WriteRecordPeakMonth(const COrvanetDocData& doc, CStdioFile& file, const CLoadPeriod& period) {
  CString line;
  line.Format("***** 最大負荷 [%d]月  の毎時データ、 横軸は時間　[%s] \n\n", doc.m_nTotalPeakMonth, UnitLabel(doc));
  file.WriteString(line);
  WriteHourHeads(file, period);
  // A total always finds its peak month; without one the month rows stay 0.
  const int p = doc.m_nTotalPeakMonth >= 1 && doc.m_nTotalPeakMonth <= 12 ? doc.m_nTotalPeakMonth - 1 : -1;
  auto month = [p](const double (&table)[24][12], int h) { return p < 0 ? 0.0 : table[h][p]; };
  const char* f3 = "%7.3f,";
  WriteHourRow(file, period, "[スキン],", f3, [&](int h) { return Thousands(doc, month(doc.m_dTotalSkin, h)); });
  WriteHourRow(file, period, "[照明　],", f3, [&](int h) { return Thousands(doc, doc.m_dTotalLight[h]); });
  WriteHourRow(file, period, "[人間　],", f3, [&](int h) {
    return Thousands(doc, doc.m_dTotalPeopleSensible[h] + doc.m_dTotalPeopleLatent[h]);
  });
  WriteHourRow(file, period, "[機械　],", f3, [&](int h) { return Thousands(doc, doc.m_dTotalMachine[h]); });
  WriteHourRow(file, period, "[隙間　],", f3, [&](int h) { return Thousands(doc, month(doc.m_dTotalInfilt, h)); });
  WriteHourRow(file, period, "[外負荷],", f3, [&](int h) { return Thousands(doc, month(doc.m_dTotalOa, h)); });
  WriteHourRow(file, period, "[外気温],", "%7.1f,", [&](int h) { return month(doc.m_dOaTemp, h); });
  WriteHourRow(file, period, "[湿度％],", "%7.0f,",
               [&](int h) { return p < 0 ? 0.0 : static_cast<double>(doc.m_nOaRh[h][p]); });
}

void WriteRecordFile(const COrvanetDocData& doc, const CArray<CResultData, CResultData>& dialogResults,
                     const CString& name, const CLoadPeriod& period) {
  // The save dialog moves the current folder; yearly data files are looked up by name alone.
  const CString folder = platform::GetCurrentFolder();
  CStdioFile file;
  if (CExFileControl().OpenDataFileSaveNew(name, doc.m_strDocFolder, "rec", file)) {
    platform::WriteAndClose(file, [&] {
      WriteRecordHeader(doc, dialogResults, file, period);
      WriteRecordSkinLoads(doc, file, period);
      WriteRecordPeakMonth(doc, file, period);
    });
  }
  platform::SetCurrentFolder(folder);
}
