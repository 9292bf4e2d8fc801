#pragma once
// A stand-in document for the load calculation: the members it reads and writes, nothing else,
// and a writer of yearly outdoor data files for the tests.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CAirconData.h"
#include "CArray.h"
#include "CFile.h"
#include "CItems.h"
#include "CResultData.h"
#include "CWallCompData.h"
#include "LoadProgress.h"
#include "OutdoorDataFile.h"

// Records what a calculation shows of its progress.
struct RecordingProgress : CLoadProgress {
    std::vector<CString> calls;
    std::function<void(int)> onPos;
    void BeginProgress(int n) override { calls.push_back(Text("begin %d", n)); }
    void SetProgressTitle(const CString& t) override { calls.push_back("title " + t); }
    void SetProgressPos(int i) override {
        calls.push_back(Text("pos %d", i));
        if (onPos) onPos(i);
    }
    void EndProgress() override { calls.push_back("end"); }
    static CString Text(const char* f, int n) {
        CString s;
        s.Format(f, n);
        return s;
    }
};

struct LoadTestDoc {
    int m_nWinter = 1;
    int m_bWallTypesFound = 1;
    int m_nShadeMode = 0;
    int m_bHumidityRead = 0;
    CItems m_Location;
    CString m_strRoom, m_strFloor, m_strDataFolder;
    double m_dAbsorptance = 0.0, m_dAlphaO = 0.0, m_dGlassU = 0.0;
    double m_dSunTanA[9][24][12] = {};
    double m_dSunTanB[9][24][12] = {};
    double m_dSunGlass[9][24][12] = {};
    double m_dSunCos[9][24][12] = {};
    double m_dSunDirect[9][24][12] = {};
    double m_dSunDiffuse[9][24][12] = {};
    double m_dOaTemp[24][12] = {};
    int m_nOaRh[24][12] = {};
    CArray<CResultData, CResultData> m_ResultArray;
    CWallCompArray m_WallCompArray;
    CArray<CAirconData, CAirconData> m_RoomArray;
    int m_nUnit = 1;
    int m_bDetail = 0, m_bViewRoomSheet = 0, m_bPrintRoomSheet = 0;
    int m_bViewTotal = 1, m_bViewEquip = 1, m_bViewSimple = 1;
    RecordingProgress m_ProgressDlg;
    // What UpdateAllViews was called with.
    struct Update {
        const void* sender;
        long hint;
        const void* object;
    };
    std::vector<Update> m_updates;

    void ClearSunTables() {
        for (auto* t : {&m_dSunTanA, &m_dSunTanB, &m_dSunGlass, &m_dSunDirect, &m_dSunDiffuse})
            for (auto& o : *t)
                for (auto& h : o)
                    for (double& v : h) v = 0.0;
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 12; ++m) {
                m_dOaTemp[h][m] = 0.0;
                m_nOaRh[h][m] = 0;
            }
    }
    void UpdateAllViews(const void* sender, long hint, const void* object) {
        m_updates.push_back({sender, hint, object});
    }
};

// Writes a yearly outdoor data file at path: temp(month, hour) and rh(month, hour) give the
// values.
inline void WriteKvdFile(const CString& path, const std::function<double(int, int)>& temp,
                         const std::function<int(int, int)>& rh) {
    kvd::Header header;
    header.title = "test data";
    kvd::TemperatureBlock temps;
    kvd::HumidityBlock hums;
    for (int m = 1; m <= 12; ++m)
        for (int h = 1; h <= 24; ++h) {
            temps[m - 1][h - 1] = temp(m, h);
            hums[m - 1][h - 1] = rh(m, h);
        }
    CFile f;
    ASSERT_TRUE(kvd::OpenForWriting(f, path));
    ASSERT_TRUE(kvd::WriteWholeFile(f, header, temps, hums));
    f.Close();
}

// Leaves only eleven values on one temperature line of the file: the twelfth field becomes
// commas.
inline void CutTemperatureLine(const CString& path, int month, int line) {
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeReadWrite));
    f.Seek(kvd::kTemperatureBlock + (month - 1) * kvd::kMonthBytes + line * kvd::kLineBytes + 66,
           CFile::begin);
    f.Write(",,,,,,", 6);
    f.Close();
}
