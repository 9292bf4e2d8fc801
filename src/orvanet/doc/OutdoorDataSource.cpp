#include "OutdoorDataSource.h"

#include "CExFileControl.h"
#include "Folders.h"
#include "OutdoorDataFile.h"
#include "Ports.h"

CKvdSource::CKvdSource(const CString& folder, bool ask) : m_strFolder(folder), m_bAsk(ask) {}

BOOL CKvdSource::Open(const CString& name, CStdioFile& file) {
    if (!m_strFound.IsEmpty() && file.Open(m_strFound, CFile::modeRead)) return TRUE;
    if (m_bDeclined) return FALSE;
    if (!m_bAsk) {
        const CString folder = m_strFolder.IsEmpty() ? platform::GetCurrentFolder() : m_strFolder;
        return file.Open(platform::JoinPath(folder, kvd::FileName(name)), CFile::modeRead);
    }
    CExFileControl opener;
    const char* folder = m_strFolder.IsEmpty() ? nullptr : static_cast<const char*>(m_strFolder);
    if (!opener.OpenDataFileRead(name, folder, kvd::kExtension, file)) {
        m_bDeclined = true;
        return FALSE;
    }
    m_strFound = file.GetFilePath();
    return TRUE;
}

BOOL CKvdSource::ReadTemperature(const CString& name, int month, loadcalc::HourMonthTable& oaTemp) {
    CStdioFile file;
    if (!Open(name, file)) return FALSE;
    double hours[24];
    for (int h = 0; h < 24; ++h) hours[h] = oaTemp[h][month - 1];
    kvd::RefusedValue refused;
    BOOL ok = kvd::ReadTemperatureMonth(file, month, hours, kvd::LineCheck::twelveValues, &refused);
    for (int h = 0; h < 24; ++h) oaTemp[h][month - 1] = hours[h];
    if (!ok)
        AfxMessageBox(CString(kvd::kDamagedTemperatures) + "\n" + refused.Describe(file.GetFilePath()),
                      MB_ICONEXCLAMATION);
    return ok;
}

BOOL CKvdSource::ReadHumidity(const CString& name, int month, int (&oaRh)[24][12]) {
    CStdioFile file;
    if (!Open(name, file)) return FALSE;
    int hours[24];
    for (int h = 0; h < 24; ++h) hours[h] = oaRh[h][month - 1];
    BOOL ok = kvd::ReadHumidityMonth(file, month, hours, kvd::LineCheck::twelveValues);
    for (int h = 0; h < 24; ++h) oaRh[h][month - 1] = hours[h];
    return ok;
}

void CKvdSource::ReadYear(const CString& name, loadcalc::COutdoorTables& tables) {
    CStdioFile file;
    if (!Open(name, file)) return;
    const kvd::Lines lines = kvd::ReadLines(file);
    for (int m = 1; m <= 12; ++m) {
        double temps[24] = {};
        bool ok = kvd::ReadTemperatureMonth(lines, m, temps, kvd::LineCheck::twelveValues);
        tables.tempRead[m - 1] = ok ? loadcalc::MonthRead::ok : loadcalc::MonthRead::badLine;
        int rh[24] = {};
        // Humidities that do not read are a month without humidity: the design humidity stands in.
        tables.humidityRead[m - 1] = kvd::ReadHumidityMonth(lines, m, rh, kvd::LineCheck::twelveValues);
        for (int h = 0; h < 24; ++h) {
            tables.temp[h][m - 1] = temps[h];
            tables.rh[h][m - 1] = rh[h];
        }
    }
}
