#include <gtest/gtest.h>

#include <functional>

#include "CCalc.h"
#include "HyxTestUtil.h"

namespace {

struct Texts {
  const char* db = nullptr;
  const char* wb = nullptr;
  const char* rh = nullptr;
  const char* dp = nullptr;
  const char* hi = nullptr;
  const char* xi = nullptr;
  const char* dn = nullptr;
};

CDataManager Entered(const Texts& t) {
  CDataManager d;
  if (t.db) d.SetStrDb(t.db);
  if (t.wb) d.SetStrWb(t.wb);
  if (t.rh) d.SetStrRh(t.rh);
  if (t.dp) d.SetStrDp(t.dp);
  if (t.hi) d.SetStrHi(t.hi);
  if (t.xi) d.SetStrXi(t.xi);
  if (t.dn) d.SetStrDn(t.dn);
  return d;
}

const CString kNotAvailable = "Not Available Function !";

class Dispatcher : public HyxTest {
protected:
  _HYXMATH Point(const Texts& t) {
    CDataManager d = Entered(t);
    return calc.Cal_HyxmathPoint(&d, kAtm);
  }
  CCalc calc;
};

void ExpectZeroRecord(const _HYXMATH& r) {
  for (double v : {r.Db, r.Db1, r.Db2, r.Wb, r.Rh, r.Dp, r.Hi, r.Xi, r.Xi1, r.Xi2, r.Px, r.Dn,
                   r.Mt})
    EXPECT_EQ(v, 0.0);
}

}  // namespace

TEST(CDataManager, KeepsEachTextAndStartsEmpty) {
  CDataManager d;
  for (const CString& s : {d.GetStrDb(), d.GetStrWb(), d.GetStrRh(), d.GetStrDp(), d.GetStrHi(),
                           d.GetStrXi(), d.GetStrDn()})
    EXPECT_TRUE(s.IsEmpty());
  d = Entered({"1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(d.GetStrDb(), CString("1"));
  EXPECT_EQ(d.GetStrWb(), CString("2"));
  EXPECT_EQ(d.GetStrRh(), CString("3"));
  EXPECT_EQ(d.GetStrDp(), CString("4"));
  EXPECT_EQ(d.GetStrHi(), CString("5"));
  EXPECT_EQ(d.GetStrXi(), CString("6"));
  EXPECT_EQ(d.GetStrDn(), CString("7"));
}

TEST_F(Dispatcher, CalculatesOnlyWithExactlyTwoProperties) {
  struct Case { Texts texts; bool enabled; };
  const Case cases[] = {
      {{}, false},
      {{"25"}, false},
      {{"25", nullptr, "50"}, true},
      {{nullptr, nullptr, nullptr, "10", nullptr, "0.01"}, true},
      {{"25", "18", "50"}, false},
      {{"25", nullptr, nullptr, nullptr, nullptr, nullptr, "1.2"}, false},  // density not counted
      {{" ", nullptr, "50"}, true},                                          // blanks count
  };
  for (const Case& c : cases) {
    CDataManager d = Entered(c.texts);
    EXPECT_EQ(calc.EnableCalCheck(&d), c.enabled);
  }
}

// The pair of given texts decides the state function, whatever the order of entry.
TEST_F(Dispatcher, EachPairCallsItsStateFunction) {
  using Call = std::function<_HYXMATH(const CHyxmathApp&)>;
  struct Case { Texts texts; Call call; };
  const Case cases[] = {
      {{"25", "17.8888"}, [](const CHyxmathApp& a) { return a.cal_DBWB(25, 17.8888, kAtm); }},
      {{"25", nullptr, "50"}, [](const CHyxmathApp& a) { return a.cal_DBRH(25, 50, kAtm); }},
      {{"25", nullptr, nullptr, "13.86"},
       [](const CHyxmathApp& a) { return a.cal_DBDP(25, 13.86, kAtm); }},
      {{"25", nullptr, nullptr, nullptr, "12.0187"},
       [](const CHyxmathApp& a) { return a.cal_DBH(25, 12.0187, kAtm); }},
      {{"25", nullptr, nullptr, nullptr, nullptr, "0.0098816"},
       [](const CHyxmathApp& a) { return a.cal_DBX(25, 0.0098816, kAtm); }},
      {{nullptr, "17.8888", "50"}, [](const CHyxmathApp& a) { return a.cal_WBRH(17.8888, 50, kAtm); }},
      {{nullptr, "17.8888", nullptr, "13.86"},
       [](const CHyxmathApp& a) { return a.cal_WBDP(17.8888, 13.86, kAtm); }},
      {{nullptr, "17.8888", nullptr, nullptr, "12.0187"},
       [](const CHyxmathApp& a) { return a.cal_WBH(17.8888, 12.0187, kAtm); }},
      {{nullptr, "17.8888", nullptr, nullptr, nullptr, "0.0098816"},
       [](const CHyxmathApp& a) { return a.cal_WBX(17.8888, 0.0098816, kAtm); }},
      {{nullptr, nullptr, "50", "13.86"}, [](const CHyxmathApp& a) { return a.cal_RHDP(50, 13.86, kAtm); }},
      {{nullptr, nullptr, "50", nullptr, "12.0187"},
       [](const CHyxmathApp& a) { return a.cal_RHH(50, 12.0187, kAtm); }},
      {{nullptr, nullptr, "50", nullptr, nullptr, "0.0098816"},
       [](const CHyxmathApp& a) { return a.cal_RHX(50, 0.0098816, kAtm); }},
      {{nullptr, nullptr, nullptr, "13.86", "12.0187"},
       [](const CHyxmathApp& a) { return a.cal_DPH(13.86, 12.0187, kAtm); }},
      {{nullptr, nullptr, nullptr, nullptr, "12.0187", "0.0098816"},
       [](const CHyxmathApp& a) { return a.cal_HX(12.0187, 0.0098816, kAtm); }},
      // A third text is ignored: the first pair in the order of the properties wins.
      {{"25", "17.8888", "50"}, [](const CHyxmathApp& a) { return a.cal_DBWB(25, 17.8888, kAtm); }},
      {{nullptr, nullptr, "50", "13.86", nullptr, "0.0098816"},
       [](const CHyxmathApp& a) { return a.cal_RHDP(50, 13.86, kAtm); }},
      // A text of blanks is given and is the value 0, as an empty box of the class library.
      {{"   ", nullptr, "50"}, [](const CHyxmathApp& a) { return a.cal_DBRH(0, 50, kAtm); }},
      {{" 25 ", nullptr, "50"}, [](const CHyxmathApp& a) { return a.cal_DBRH(25, 50, kAtm); }},
  };
  for (const Case& c : cases) {
    const _HYXMATH got = Point(c.texts);
    ExpectNoFailure(got);
    ExpectIdentical(got, c.call(app));
  }
}

TEST_F(Dispatcher, EntryOrderDoesNotMatter) {
  CDataManager d;
  d.SetStrRh("50");
  d.SetStrDb("25");
  ExpectIdentical(calc.Cal_HyxmathPoint(&d, kAtm), app.cal_DBRH(25, 50, kAtm));
}

TEST_F(Dispatcher, NothingToPairGivesTheZeroRecordSilently) {
  ExpectZeroRecord(Point({}));
  ExpectZeroRecord(Point({"25"}));
  ExpectZeroRecord(Point({nullptr, nullptr, nullptr, nullptr, nullptr, "0.01"}));
  ExpectZeroRecord(Point({"25", nullptr, nullptr, nullptr, nullptr, nullptr, "1.2"}));
}

// A value outside its range, or no finite decimal number, is refused naming the property and its
// range; dew point with humidity ratio is no pair at all.
TEST_F(Dispatcher, RefusesValuesOutsideTheEntryRangesAndDewPointWithHumidityRatio) {
  const CString db = kNotAvailable + "\n乾球温度 は -50 ～ 100 の範囲の数値を入力してください。";
  const CString wb = kNotAvailable + "\n湿球温度 は -50 ～ 100 の範囲の数値を入力してください。";
  const CString rh = kNotAvailable + "\n相対湿度 は 0 ～ 100 の範囲の数値を入力してください。";
  const CString dp = kNotAvailable + "\n露点温度 は -50 ～ 100 の範囲の数値を入力してください。";
  const CString hi = kNotAvailable + "\nエンタルピ は -10 ～ 50 の範囲の数値を入力してください。";
  const CString xi = kNotAvailable + "\n絶対湿度 は 0 ～ 0.055 の範囲の数値を入力してください。";
  const struct {
    Texts texts;
    CString message;
  } refused[] = {
      {{nullptr, nullptr, nullptr, "10", nullptr, "0.007"}, kNotAvailable},
      {{"25", nullptr, "101"}, rh},
      {{"-50.5", nullptr, "50"}, db},
      {{"100.1", nullptr, "50"}, db},
      {{"25", "-51"}, wb},
      {{nullptr, nullptr, "50", "101"}, dp},
      {{"25", nullptr, nullptr, nullptr, "50.01"}, hi},
      {{nullptr, nullptr, nullptr, nullptr, "-10.5", "0.01"}, hi},
      {{"25", nullptr, nullptr, nullptr, nullptr, "0.0551"}, xi},
      {{"25", nullptr, nullptr, nullptr, nullptr, "-0.001"}, xi},
      // What the C library reads as a number, and a number with more after it.
      {{"nan", nullptr, "50"}, db},
      {{"25", nullptr, "inf"}, rh},
      {{"25", "1e308"}, wb},
      {{"25", nullptr, nullptr, "-1e308"}, dp},
      {{"0x1A", nullptr, "50"}, db},
      {{"25", nullptr, "1234567890123456789012345678901234567890"}, rh},
      {{"25abc", nullptr, "50"}, db},
      {{"abc", nullptr, "50"}, db},
      {{"25", nullptr, nullptr, nullptr, nullptr, "0.01x"}, xi},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.message.GetString());
    ScriptedMessageBox expect;
    expect.Expect(c.message, IDOK, kErrorBox);
    const _HYXMATH got = Point(c.texts);
    ExpectFailureRecord(got);
    EXPECT_TRUE(CCalc::IsFailure(got));
    EXPECT_EQ(expect.Remaining(), 0);
  }
}

TEST_F(Dispatcher, RangeEndsAreAccepted) {
  const Texts ends[] = {
      {"-50", nullptr, "50"},
      {"25", nullptr, "100"},
      {"0", nullptr, nullptr, "-50"},
      {"45", nullptr, nullptr, nullptr, "50"},
      {nullptr, nullptr, nullptr, nullptr, "50", "0.055"},
      {nullptr, nullptr, "50", nullptr, nullptr, "0.055"},
  };
  for (const Texts& t : ends) ExpectNoFailure(Point(t));
}

TEST_F(Dispatcher, AStateFunctionRefusalIsItsOwnMessageOnly) {
  box.Expect(OutOfRange(" cal_DBX "), IDOK, kErrorBox);
  ExpectFailureRecord(Point({"20", nullptr, nullptr, nullptr, nullptr, "0"}));
}

TEST_F(Dispatcher, SaturationBeyondTheFormulasIsRefusedByTheEntry) {
  box.Expect(OutOfRange(" cal_DBRH / Vp_dbrh "), IDOK, kErrorBox);
  ExpectFailureRecord(Point({"50", nullptr, "100"}));
}
