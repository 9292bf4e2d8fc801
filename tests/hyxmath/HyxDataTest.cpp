#include <gtest/gtest.h>

#include <type_traits>

#include "CHyxData.h"

namespace {

CHyxData Sample() {
  CHyxData d;
  d.SetStrStyle(STYLE_POINT);
  d.SetN(7);
  d.SetStrPn("給気");
  d.SetDb(1);
  d.SetDb1(2);
  d.SetDb2(3);
  d.SetWb(4);
  d.SetRh(5);
  d.SetDp(6);
  d.SetHi(7);
  d.SetXi(8);
  d.SetXi1(9);
  d.SetXi2(10);
  d.SetPx(11);
  d.SetDn(12);
  d.SetMt(13);
  return d;
}

void ExpectSamePoint(const CHyxData& a, const CHyxData& b) {
  EXPECT_EQ(a.GetStrStyle(), b.GetStrStyle());
  EXPECT_EQ(a.GetN(), b.GetN());
  EXPECT_EQ(a.GetStrPn(), b.GetStrPn());
  const double av[] = {a.GetDb(), a.GetDb1(), a.GetDb2(), a.GetWb(), a.GetRh(),
                       a.GetDp(), a.GetHi(),  a.GetXi(),  a.GetXi1(), a.GetXi2(),
                       a.GetPx(), a.GetDn(),  a.GetMt()};
  const double bv[] = {b.GetDb(), b.GetDb1(), b.GetDb2(), b.GetWb(), b.GetRh(),
                       b.GetDp(), b.GetHi(),  b.GetXi(),  b.GetXi1(), b.GetXi2(),
                       b.GetPx(), b.GetDn(),  b.GetMt()};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(av[i], bv[i]) << "value " << i;
}

}  // namespace

TEST(CHyxData, DefaultPointIsHiddenNumberOneAndZero) {
  const CHyxData d;
  EXPECT_EQ(d.GetStrStyle(), STYLE_HIDDEN);
  EXPECT_EQ(static_cast<int>(d.GetStrStyle()), 3);
  EXPECT_EQ(d.GetN(), 1);
  EXPECT_TRUE(d.GetStrPn().IsEmpty());
  for (double v : {d.GetDb(), d.GetDb1(), d.GetDb2(), d.GetWb(), d.GetRh(), d.GetDp(), d.GetHi(),
                   d.GetXi(), d.GetXi1(), d.GetXi2(), d.GetPx(), d.GetDn(), d.GetMt()})
    EXPECT_EQ(v, 0.0);
}

TEST(CHyxData, AccessorsKeepEachMemberApart) {
  const CHyxData d = Sample();
  EXPECT_EQ(d.GetStrStyle(), STYLE_POINT);
  EXPECT_EQ(d.GetN(), 7);
  EXPECT_EQ(d.GetStrPn(), CString("給気"));
  const double values[] = {d.GetDb(), d.GetDb1(), d.GetDb2(), d.GetWb(), d.GetRh(),
                           d.GetDp(), d.GetHi(),  d.GetXi(),  d.GetXi1(), d.GetXi2(),
                           d.GetPx(), d.GetDn(),  d.GetMt()};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(values[i], i + 1.0);
}

TEST(CHyxData, CopyAndAssignmentCarryEveryMember) {
  const CHyxData source = Sample();
  const CHyxData copy(source);
  ExpectSamePoint(copy, source);

  CHyxData assigned;
  const CHyxData returned = (assigned = source);
  ExpectSamePoint(assigned, source);
  ExpectSamePoint(returned, source);
  static_assert(std::is_same<decltype(assigned = source), CHyxData>::value,
                "assignment hands back a copy");

  CHyxData self = Sample();
  CHyxData& alias = self;
  self = alias;
  ExpectSamePoint(self, source);
}

TEST(CHyxData, IsAnObjectWithoutSerialForm) {
  const CHyxData d;
  const CObject& base = d;
  EXPECT_FALSE(base.IsSerializable());
}
