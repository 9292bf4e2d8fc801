#pragma once
// Shared helpers of the psychrometric tests.
#include <gtest/gtest.h>

#include "CHyxmathApp.h"
#include "Ports.h"
#include "ScriptedPorts.h"

constexpr double kAtm = 1013.25;
constexpr UINT kErrorBox = MB_OK | MB_ICONERROR;

inline CString OutOfRange(const char* tag) {
  return CString("Out of Range ( ") + tag + " ) !";
}

// Every value of the failure record: 999 in the eight state values, 0 in the five others.
inline void ExpectFailureRecord(const _HYXMATH& r) {
  for (double v : {r.Db, r.Wb, r.Rh, r.Dp, r.Hi, r.Xi, r.Px, r.Dn}) EXPECT_EQ(v, 999.0);
  for (double v : {r.Db1, r.Db2, r.Xi1, r.Xi2, r.Mt}) EXPECT_EQ(v, 0.0);
}

inline void ExpectNoFailure(const _HYXMATH& r) {
  for (double v : {r.Db, r.Wb, r.Rh, r.Dp, r.Hi, r.Xi, r.Px, r.Dn}) EXPECT_NE(v, 999.0);
}

struct Tolerance {
  double temp, rh, hi, xi, px, dn;
};

inline void ExpectSameState(const _HYXMATH& want, const _HYXMATH& got, const Tolerance& tol) {
  EXPECT_NEAR(got.Db, want.Db, tol.temp);
  EXPECT_NEAR(got.Wb, want.Wb, tol.temp);
  EXPECT_NEAR(got.Rh, want.Rh, tol.rh);
  EXPECT_NEAR(got.Dp, want.Dp, tol.temp);
  EXPECT_NEAR(got.Hi, want.Hi, tol.hi);
  EXPECT_NEAR(got.Xi, want.Xi, tol.xi);
  EXPECT_NEAR(got.Px, want.Px, tol.px);
  EXPECT_NEAR(got.Dn, want.Dn, tol.dn);
  for (double v : {got.Db1, got.Db2, got.Xi1, got.Xi2, got.Mt}) EXPECT_EQ(v, 0.0);
}

inline void ExpectIdentical(const _HYXMATH& a, const _HYXMATH& b) {
  EXPECT_EQ(a.Db, b.Db);
  EXPECT_EQ(a.Db1, b.Db1);
  EXPECT_EQ(a.Db2, b.Db2);
  EXPECT_EQ(a.Wb, b.Wb);
  EXPECT_EQ(a.Rh, b.Rh);
  EXPECT_EQ(a.Dp, b.Dp);
  EXPECT_EQ(a.Hi, b.Hi);
  EXPECT_EQ(a.Xi, b.Xi);
  EXPECT_EQ(a.Xi1, b.Xi1);
  EXPECT_EQ(a.Xi2, b.Xi2);
  EXPECT_EQ(a.Px, b.Px);
  EXPECT_EQ(a.Dn, b.Dn);
  EXPECT_EQ(a.Mt, b.Mt);
}

// A fixture whose message box fails the test on any message not expected.
class HyxTest : public ::testing::Test {
protected:
  ScriptedMessageBox box;
  CHyxmathApp app;
};
