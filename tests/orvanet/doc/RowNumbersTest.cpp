// The calculation reads a wall's and a window's numbers with the one reader of decimal numbers:
// a text the C library would read as nan, inf or a hexadecimal number is no number there (0), so
// nothing that is not finite reaches a load, whatever a record holds.
#include <gtest/gtest.h>

#include <cmath>

#include "LoadRows.h"

namespace {

struct Case {
  const char* text;
  double value;
};

const Case kCases[] = {{"2.5", 2.5}, {" 12 ", 12.0}, {"1e1", 10.0}, {"nan", 0.0}, {"-inf", 0.0},
                       {"0x10", 0.0}, {"1e999", 0.0}, {"", 0.0}, {"-", 0.0}};

TEST(RowNumbers, AWallRowsNumbersAreFiniteDecimalNumbers) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    CWallData row;
    row.m_strOrient = "S";
    row.m_strArea = c.text;
    row.m_strU = c.text;
    row.m_strEtd = c.text;
    const CWallRowInputs in = ReadWallRow(row);
    EXPECT_DOUBLE_EQ(in.dArea, c.value);
    EXPECT_DOUBLE_EQ(in.dU, c.value);
    EXPECT_TRUE(std::isfinite(in.dFixedEtd));
  }
}

TEST(RowNumbers, AWindowRowsNumbersAreFiniteDecimalNumbers) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    CGlassData row;
    row.m_strOrient = "S";
    row.m_strGf = c.text;
    row.m_strWidth = c.text;
    row.m_strHeight = "1";
    row.m_strType = "0";
    for (CString* s : {&row.m_strD, &row.m_strH1, &row.m_strH2, &row.m_strW1, &row.m_strW2}) *s = c.text;
    const CGlassRowInputs in = ReadGlassRow(row);
    EXPECT_DOUBLE_EQ(in.dGf, c.value);
    EXPECT_DOUBLE_EQ(in.dArea, c.value);
    for (double v : {in.window.dD, in.window.dWidth, in.window.dH1, in.window.dH2, in.window.dW1, in.window.dW2})
      EXPECT_DOUBLE_EQ(v, c.value);
  }
}

}  // namespace
