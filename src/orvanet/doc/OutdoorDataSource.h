#pragma once
// The yearly outdoor data file ("<location>.kvd") as one room calculation reads it: the
// temperature block month by month and the humidity block of the same file.
#include "CFile.h"
#include "CString.h"
#include "LoadComponents.h"
#include "LoadTables.h"

class CKvdSource {
public:
    // folder: the data folder; empty means the current folder. Without ask, a missing file
    // is not searched for.
    explicit CKvdSource(const CString& folder, bool ask = true);

    // Opens name.kvd through the data-file opener. A file the user picked in another folder is
    // used for the rest of the calculation; once the user has declined the search, nothing is
    // asked again and every open fails.
    BOOL Open(const CString& name, CStdioFile& file);

    // Month m's temperatures into oaTemp[.][m - 1]. A line refused by the reader shows
    // "外気温度データが破損しているようです。" with the file and line, and fails.
    BOOL ReadTemperature(const CString& name, int month, loadcalc::HourMonthTable& oaTemp);
    // Month m's relative humidities into oaRh[.][m - 1]; fails silently on a bad line.
    BOOL ReadHumidity(const CString& name, int month, int (&oaRh)[24][12]);

    // Every month of both blocks, the file opened once; no message.
    void ReadYear(const CString& name, loadcalc::COutdoorTables& tables);

private:
    CString m_strFolder;
    CString m_strFound;
    bool m_bDeclined = false;
    bool m_bAsk = true;
};
