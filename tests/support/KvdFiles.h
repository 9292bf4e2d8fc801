#pragma once
// Yearly outdoor data files written for the tests of the calculation and its report.
#include <functional>
#include <gtest/gtest.h>

#include "CFile.h"
#include "OutdoorDataFile.h"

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
