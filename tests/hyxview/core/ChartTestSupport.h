#pragma once
// A chart without a window, with the questions of its small dialogs scripted.
#include <deque>
#include <string>
#include <vector>

#include "CHyxChart.h"
#include "Ports.h"

class TestChart : public CHyxChart {
public:
  struct ReheatAnswer { int result; int mode; double saTemp; };
  std::deque<ReheatAnswer> reheatAnswers;
  std::deque<AirChangeRequest> airChangeAnswers;  // airChange, volume, heat used; result IDOK
  std::vector<CAutoCal_Ret> displayed;
  int repaints = 0;
  int beeps = 0;
  int focusBox = -1;

  using CHyxChart::m_strDb;
  using CHyxChart::m_strWb;
  using CHyxChart::m_strRh;
  using CHyxChart::m_strDp;
  using CHyxChart::m_strHi;
  using CHyxChart::m_strXi;
  using CHyxChart::m_strDn;
  using CHyxChart::m_strPointName;
  using CHyxChart::m_strPressure;
  using CHyxChart::m_strSystem;

protected:
  int RunReheatDialog(double, int& mode, double& saTemp) override {
    if (reheatAnswers.empty()) return IDCANCEL;
    const ReheatAnswer a = reheatAnswers.front();
    reheatAnswers.pop_front();
    mode = a.mode;
    saTemp = a.saTemp;
    return a.result;
  }
  int RunAirChangeDialog(AirChangeRequest& r) override {
    if (airChangeAnswers.empty()) return IDCANCEL;
    const AirChangeRequest a = airChangeAnswers.front();
    airChangeAnswers.pop_front();
    r.airChange = a.airChange;
    r.volume = a.volume;
    r.heat = a.heat;
    return IDOK;
  }
  void DisplayData(const CAutoCal_Ret& r) override { displayed.push_back(r); }
  void RepaintChart(bool) override { ++repaints; }
  void Beep() override { ++beeps; }
  void MoveFocus(int box) override { focusBox = box; }
};

// Answers every message box with a fixed answer and keeps what was shown.
class RecordingMessageBox : public IMessageBoxPort {
public:
  explicit RecordingMessageBox(int answer = IDOK) : m_answer(answer) {
    m_previous = ports::SetMessageBox(this);
  }
  ~RecordingMessageBox() override { ports::SetMessageBox(m_previous); }
  int Show(const CString& text, const CString&, UINT type) override {
    texts.push_back(text);
    types.push_back(type);
    return m_answer;
  }
  bool Saw(const char* text) const {
    for (const CString& t : texts)
      if (t == text) return true;
    return false;
  }
  std::vector<CString> texts;
  std::vector<UINT> types;

private:
  int m_answer;
  IMessageBoxPort* m_previous;
};

// Enters a point by two typed values and adds it with Yes; its number.
inline int EnterPoint(TestChart& c, const char* db, const char* wb, const char* rh,
                      const char* name = "") {
  c.m_strPointName = name;
  c.m_strDb = db;
  c.m_strWb = wb;
  c.m_strRh = rh;
  c.PointCalc();
  c.OnYes();
  return c.LastPoint();
}

// A 100 m2 room, 2.7 m high, at 26 deg C and 50 %, with 8000 kcal/h sensible and 2000 kcal/h
// latent load at the peak (3000 / 1000 at the minimum) and 300 m3/h of outdoor air at 33 / 27 deg C.
inline CAutoCal OfficeDesign(int type = 0) {
  CAutoCal a;
  a.m_strName = "Office";
  a.m_nType = type;
  a.m_dPressure = 1013.25;
  a.m_dOaDb = 33;
  a.m_dOaWb = 27;
  a.m_dOaQty = 300;
  a.m_dRoomDb = 26;
  a.m_dRoomRh = 50;
  a.m_dFloorArea = 100;
  a.m_dCeilingHeight = 2.7;
  a.m_dAirChange = 2;
  a.m_dMaxSensible = 8000;
  a.m_dMaxLatent = 2000;
  a.m_dMinSensible = 3000;
  a.m_dMinLatent = 1000;
  a.m_dContactFactor = 0.95;
  a.m_dMinSaTemp = 10;
  return a;
}
