#pragma once
// A project document with its two views (a stand-in tree first, the report view second), one
// calculated room and helpers to find what a section drew at its logical position.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

#include "CDC.h"
#include "COrvanetDoc.h"
#include "COrvanetView.h"
#include "CCheckData.h"
#include "FrameWnd.h"
#include "ReportUnits.h"
#include "RoomLoadEngine.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

class TreeStandIn : public CView {
public:
  void OnUpdate(CView*, LPARAM, CObject*) override {}
  void OnDraw(CDC*) override {}
};

struct ReportProject {
  COrvanetDoc doc;
  TreeStandIn tree;
  COrvanetView view;
  CRecordingSurface surface;
  CDC dc{surface};

  ReportProject() {
    doc.AddView(&tree);
    doc.AddView(&view);
    doc.m_strProject = "本社ビル";
    doc.m_Location.m_strCountryName = "東京";
    doc.m_Location.m_dOaDb = 33.5;
    doc.m_Location.m_dOaWb = 27.0;
    doc.m_nUnit = 0;
  }
  ~ReportProject() {
    doc.RemoveView(&view);
    doc.RemoveView(&tree);
  }

  // The design room "会議室" on floor 3 with a result peaking at 14:00 in August and at its
  // minimum at 8:00 in July.
  CAirconData& AddRoom(const char* name = "会議室") {
    CAirconData room;
    room.m_strFloor = "3";
    room.m_strRoom = name;
    room.m_strArea = "50";
    room.m_strRoomDb = "26";
    room.m_strRoomRh = "50";
    room.m_OtherData.m_dLightWatt = 20;
    room.m_OtherData.m_nPersons = 10;
    room.m_OtherData.m_dMachineKw = 2.5;
    room.m_OtherData.m_dDiversity = 50;
    room.m_OtherData.m_dExhaust = 600;
    room.m_OtherData.m_dOaTotal = 250;
    doc.m_RoomArray.Add(room);
    CResultData r;
    r.m_nStatus = 1;
    r.m_strFloor = "3";
    r.m_strRoom = name;
    r.m_nStartMonth = 7, r.m_nEndMonth = 9, r.m_nStartHour = 8, r.m_nEndHour = 18;
    r.m_nPeakHour = 14, r.m_nPeakMonth = 8, r.m_nMinHour = 8, r.m_nMinMonth = 7;
    r.m_dWall[13][7] = 1000, r.m_dWall[7][6] = 200;
    r.m_dGlass[13][7] = 500, r.m_dGlass[7][6] = 100;
    r.m_dLight[13] = 860, r.m_dLight[7] = 430;
    r.m_dPeopleSensible[13] = 600, r.m_dPeopleLatent[13] = 400;
    r.m_dPeopleSensible[7] = 300, r.m_dPeopleLatent[7] = 200;
    r.m_dMachine[13] = 1075;
    r.m_dInfiltSensible[13][7] = 120, r.m_dInfiltLatent[13][7] = 80;
    r.m_dInfiltSensible[7][6] = 60, r.m_dInfiltLatent[7][6] = 40;
    r.m_dOaSensible[13][7] = 900, r.m_dOaLatent[13][7] = 700;
    doc.m_ResultArray.Add(r);
    doc.m_nOaRh[13][7] = 60;
    doc.m_dOaTemp[13][7] = 32.4;
    return doc.m_RoomArray[doc.m_RoomArray.GetSize() - 1];
  }

  // The wall and window rows of room r at its peak as the calculation keeps them in the result,
  // worked out by the engine on the document's sun and outdoor tables.
  void CalcPeakRows(int r, double absorptance = 0.7, double alphaO = 15.0) {
    loadcalc::CLoadTableView v;
    v.direct = &doc.m_dSunDirect, v.diffuse = &doc.m_dSunDiffuse, v.glass = &doc.m_dSunGlass;
    v.tanA = &doc.m_dSunTanA, v.tanB = &doc.m_dSunTanB, v.cosi = &doc.m_dSunCos;
    v.oaTemp = &doc.m_dOaTemp, v.components = &doc.m_WallCompArray, v.nWinter = doc.m_nWinter;
    CLoadSettings s;
    s.dAbsorptance = absorptance, s.dAlphaO = alphaO;
    loadcalc::PeakRows(v, loadcalc::CRoomRows(doc.m_RoomArray[r], doc.m_WallCompArray), s, doc.m_ResultArray[r]);
  }

  // Registers component code with 24 factors of 0.04 (summing to 0.96).
  void AddComponent(const char* code) {
    CWallCompData c;
    c.m_strCode = code;
    c.m_strU = "2.0000";
    for (double& f : c.m_dFactor) f = 0.04;
    doc.m_WallCompArray.Add(c);
  }

  // A room whose sheet is viewed and printed in detail, with one south wall of component W1
  // (12 ㎡, U 2, ETD 12.5), by the author 山田.
  CAirconData& AddRoomWithSouthWall() {
    AddComponent("W1");
    CAirconData& room = AddRoom();
    CWallData wall;
    wall.m_strOrient = "S", wall.m_strType = "W1", wall.m_strArea = "12", wall.m_strU = "2", wall.m_strEtd = "12.5";
    room.m_WallArray.Add(wall);
    doc.m_strAuthor = "山田";
    doc.m_bViewRoomSheet = 1, doc.m_bPrintRoomSheet = 1, doc.m_bDetail = 1;
    CalcPeakRows(doc.m_RoomArray.GetSize() - 1);
    return room;
  }

  // Shows the report pane in a real main window beside the tree, as the program lays them out.
  bool ShowIn(CFrameWnd& frame) {
    if (!frame.Create("Orvane", &doc, CSize(1000, 750)) || !frame.CreateSplitter(tree, view, 180)) return false;
    view.OnInitialUpdate();
    frame.GetFrame()->Show();
    gui::WaitForWindows(300);
    return true;
  }

  std::vector<DrawOp> Texts() const { return surface.Texts(); }
  const DrawOp* Find(const char* text) const { return surface.FindText(text); }
  // The text drawn exactly at (x, y), or null.
  const DrawOp* TextAt(int x, int y) const {
    for (const DrawOp& op : surface.Ops())
      if (op.kind == DrawOp::textOut && op.logical[0].x == x && op.logical[0].y == y) return &op;
    return nullptr;
  }
};

// Building totals whose lighting changes from 1,425 kcal/h at the peak to 378 kcal/h (0.439 kW)
// at the minimum: 73.47 %.
inline void FillBuildingTotals(COrvanetDoc& d) {
  d.m_bViewRoomSheet = 0;
  d.m_bViewTotal = 1;
  d.m_nTotalPeakMonth = 8, d.m_nTotalPeakHour = 14, d.m_nTotalMinMonth = 8, d.m_nTotalMinHour = 8;
  d.m_nTotalStartHour = 8, d.m_nTotalEndHour = 18;
  d.m_dTotalSkin[13][7] = 128600.7, d.m_dTotalSkin[7][7] = 4300;
  d.m_dTotalLight[13] = 1425, d.m_dTotalLight[7] = 378;
  d.m_dTotalPeopleSensible[13] = 9600.9, d.m_dTotalPeopleLatent[13] = 7400.9;
  d.m_dTotalPeopleSensible[7] = 600, d.m_dTotalPeopleLatent[7] = 400;
  d.m_dTotalMachine[13] = 86000, d.m_dTotalMachine[7] = 8600;
  d.m_dTotalInfilt[13][7] = 30200, d.m_dTotalInfilt[7][7] = 3020;
  d.m_dTotalOa[13][7] = 302400, d.m_dTotalOa[7][7] = 100000;
}

// A selection for the room at 26 degC and 50 %, with a coil outlet below 10 degC.
inline void FillUnitSelection(COrvanetDoc& d) {
  d.m_bViewRoomSheet = 0;
  d.m_bViewEquip = 1;
  d.m_dEquipOaDb = 33.5, d.m_dEquipOaWb = 27;
  CAutoCal_Ret& e = d.m_EquipResult;
  e.m_nRoom = 0, e.m_nType = 1, e.m_dPressure = 1013.25;
  e.m_dEqTotal = 10000, e.m_dEqSensible = 8000;
  e.m_dCoilQtyMax = 2000, e.m_dCoilQtyMin = 1500, e.m_dBypassQtyMax = 500, e.m_dBypassQtyMin = 100;
  e.m_dCoilInDb = 27.5, e.m_dCoilInWb = 20.1, e.m_dCoilOutDb = 9.5, e.m_dCoilOutWb = 9.0;
  e.m_dSaDb = 12.0, e.m_dSaWb = 11.0, e.m_dSaQty = 2000, e.m_dOaQty = 600;
  e.m_dFanLoad = 430, e.m_dOaLoad = 4300, e.m_dAirChange = 12.5, e.m_dSysReheat = 860;
}

inline bool RightAligned(const DrawOp& op) { return (op.align & TA_CENTER) == TA_RIGHT; }

// Expects text at (x, y) with the given alignment.
#define EXPECT_TEXT_AT(p, x, y, expected, right)                                        \
  do {                                                                                  \
    const DrawOp* op_ = (p).TextAt((x), (y));                                           \
    ASSERT_NE(op_, nullptr) << "nothing at " << (x) << ", " << (y) << " for " << Printable(expected); \
    EXPECT_EQ(op_->text, CString(expected)) << Printable(op_->text);                   \
    EXPECT_EQ(RightAligned(*op_), (right));                                             \
  } while (0)
