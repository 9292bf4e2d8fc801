#include "OutdoorDataSource.h"

#include <cstdlib>
#include <cstring>

#include "CExFileControl.h"
#include "Ports.h"

namespace {

constexpr long long kTemperatureBlock = 74;
constexpr long long kHumidityBlock = 1850;
constexpr long long kMonthBytes = 148;
constexpr long long kLineBytes = 74;
constexpr int kLineChars = 72;

long long MonthOffset(long long block, int month) {
    return block + (month - 1) * kMonthBytes;
}

}  // namespace

CKvdSource::CKvdSource(const CString& folder) : m_strFolder(folder) {}

BOOL CKvdSource::Open(const CString& name, CStdioFile& file) {
    if (!m_strFound.IsEmpty() && file.Open(m_strFound, CFile::modeRead)) return TRUE;
    if (m_bDeclined) return FALSE;
    CExFileControl opener;
    const char* folder = m_strFolder.IsEmpty() ? nullptr : static_cast<const char*>(m_strFolder);
    if (!opener.OpenDataFileRead(name, folder, "kvd", file)) {
        m_bDeclined = true;
        return FALSE;
    }
    m_strFound = file.GetFilePath();
    return TRUE;
}

int ReadKvdLine(CFile& file, long long offset, CString fields[12]) {
    char line[kLineChars + 1] = {};
    file.Seek(offset, CFile::begin);
    UINT got = file.Read(line, kLineChars);
    line[got] = '\0';
    line[std::strcspn(line, "\r\n")] = '\0';
    int count = 0;
    char* saved = nullptr;
    for (char* piece = strtok_r(line, ",", &saved); piece; piece = strtok_r(nullptr, ",", &saved)) {
        if (count < 12) fields[count] = piece;
        ++count;
    }
    return count;
}

BOOL CKvdSource::ReadTemperature(const CString& name, int month, loadcalc::HourMonthTable& oaTemp) {
    CStdioFile file;
    if (!Open(name, file)) return FALSE;
    for (int line = 0; line < 2; ++line) {
        CString fields[12];
        if (ReadKvdLine(file, MonthOffset(kTemperatureBlock, month) + line * kLineBytes, fields) != 12) {
            AfxMessageBox("外気温度データが破損しているようです。", MB_ICONEXCLAMATION);
            return FALSE;
        }
        for (int j = 0; j < 12; ++j) oaTemp[line * 12 + j][month - 1] = std::atof(fields[j]);
    }
    return TRUE;
}

BOOL CKvdSource::ReadHumidity(const CString& name, int month, int (&oaRh)[24][12]) {
    CStdioFile file;
    if (!Open(name, file)) return FALSE;
    for (int line = 0; line < 2; ++line) {
        CString fields[12];
        if (ReadKvdLine(file, MonthOffset(kHumidityBlock, month) + line * kLineBytes, fields) != 12)
            return FALSE;
        for (int j = 0; j < 12; ++j) oaRh[line * 12 + j][month - 1] = std::atoi(fields[j]);
    }
    return TRUE;
}
