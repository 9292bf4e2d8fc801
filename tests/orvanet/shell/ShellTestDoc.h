#pragma once
// A project document with the tree view and a recording stand-in for the report view, rooms
// made in the test, and dialogs answered by script.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CDialog.h"
#include "CLeftView.h"
#include "COrvanetDoc.h"
#include "DocHints.h"
#include "OutdoorDataFile.h"
#include "PopupMenu.h"
#include "ScriptedPorts.h"

// The office of the window tests: 1F 事務室, 120 ㎡.
inline CAirconData OfficeRoom() {
  CAirconData room;
  room.m_strFloor = "1";
  room.m_strRoom = "事務室";
  room.m_strArea = "120";
  return room;
}

// Saves the project 事務所ビル in Tokyo (33.0 °C dry and 27.0 °C wet bulb outside) with the room.
inline void SaveOfficeProject(const CString& path, const CAirconData& room) {
  COrvanetDoc d;
  d.m_strProject = "事務所ビル";
  d.m_strLocation = "Tokyo";
  d.m_Location.SetCountryName("Tokyo");
  d.m_Location.SetOaDb(33.0);
  d.m_Location.SetOaWb(27.0);
  d.m_RoomArray.Add(room);
  d.SaveProjectFile(path);
}

struct ReportStub : CView {
  struct Update {
    CView* sender;
    LPARAM hint;
    CObject* object;
    CString room;    // the room name when the object is a room
    bool roomList;   // the object is the room array
  };
  std::vector<Update> updates;
  void OnDraw(CDC*) override {}
  void OnUpdate(CView* sender, LPARAM hint, CObject* object) override {
    const auto* room = dynamic_cast<const CAirconData*>(object);
    updates.push_back({sender, hint, object, room ? room->m_strRoom : CString(),
                       dynamic_cast<const CRoomListHint*>(object) != nullptr});
  }
};

// Answers every modal dialog with fn (which gets the dialog and returns the answer).
inline void ScriptDialogs(std::function<INT_PTR(CDialog&)> fn) { CDialog::SetModalRunner(std::move(fn)); }

// A yearly outdoor data file with constant temperature and humidity.
inline void WriteFlatKvd(const CString& path, double temp, int rh) {
  kvd::Header header;
  header.title = "test";
  kvd::TemperatureBlock temps;
  kvd::HumidityBlock hums;
  for (int m = 0; m < 12; ++m)
    for (int h = 0; h < 24; ++h) {
      temps[m][h] = temp;
      hums[m][h] = rh;
    }
  CFile f;
  ASSERT_TRUE(kvd::OpenForWriting(f, path));
  ASSERT_TRUE(kvd::WriteWholeFile(f, header, temps, hums));
  f.Close();
}

struct ProjectFixture : ::testing::Test {
  TempFolder folder;
  FixedClock clock{LocalTime{2026, 7, 1, 9, 0, 0}};
  COrvanetDoc doc;
  CLeftView tree;
  ReportStub report;

  void SetUp() override {
    doc.AddView(&tree);
    doc.AddView(&report);
    doc.m_strProject = "事務所ビル";
    doc.m_strDataFolder = folder.Path();
    doc.m_Location.SetCountryName("Tokyo");
    doc.m_Location.SetOaDb(33.0);
    doc.m_Location.SetOaWb(27.0);
    tree.OnInitialUpdate();
  }
  void TearDown() override {
    CDialog::SetModalRunner(nullptr);
    gui::SetPopupMenuRunner(nullptr);
  }

  CAirconData& AddRoom(const char* floor, const char* name) {
    CAirconData room;
    room.m_strFloor = floor;
    room.m_strRoom = name;
    room.m_strArea = "100";
    room.m_strHeight = "2.7";
    room.m_strRoomDb = "26";
    room.m_strRoomRh = "50";
    doc.m_RoomArray.Add(room);
    return doc.m_RoomArray[doc.m_RoomArray.GetSize() - 1];
  }
  // Every room announced from the report view, as loading and the room list do.
  void Announce() {
    doc.m_TreeArray.RemoveAll();
    for (int i = 0; i < doc.m_RoomArray.GetSize(); ++i) {
      CAirconData copy = doc.m_RoomArray[i];
      doc.UpdateAllViews(&report, i, &copy);
    }
  }
  void MarkCalculated(int r) {
    if (doc.m_ResultArray.GetSize() < doc.m_RoomArray.GetSize()) doc.m_ResultArray.SetSize(doc.m_RoomArray.GetSize());
    doc.m_ResultArray[r].m_nStatus = 1;
  }

  CTreeCtrl& Tree() { return tree.GetTreeCtrl(); }
  std::vector<CString> Children(HTREEITEM parent) {
    std::vector<CString> out;
    for (HTREEITEM c = Tree().GetChildItem(parent); c; c = Tree().GetNextSiblingItem(c)) out.push_back(Tree().GetItemText(c));
    return out;
  }
  HTREEITEM Child(HTREEITEM parent, const char* label) {
    for (HTREEITEM c = Tree().GetChildItem(parent); c; c = Tree().GetNextSiblingItem(c))
      if (Tree().GetItemText(c) == label) return c;
    return nullptr;
  }
  // A room node, shown (its floor expanded), and one of its data nodes, shown after expanding.
  HTREEITEM RoomNode(const char* floorLabel, const char* room) { return Child(Child(Tree().GetRootItem(), floorLabel), room); }
  HTREEITEM DataNode(const char* floorLabel, const char* room, const char* label) {
    HTREEITEM r = RoomNode(floorLabel, room);
    Tree().Expand(r, TVE_EXPAND);
    return Child(r, label);
  }
  int Image(HTREEITEM item) {
    int image = -1, selected = -1;
    Tree().GetItemImage(item, image, selected);
    return image;
  }
  CPoint LabelPoint(HTREEITEM item) {
    CRect r;
    EXPECT_TRUE(Tree().GetItemRect(item, &r, TRUE));
    return CPoint(r.left + 2, r.top + 2);
  }
  CPoint IconPoint(HTREEITEM item) {
    CRect r;
    EXPECT_TRUE(Tree().GetItemRect(item, &r, TRUE));
    return CPoint(r.left - 10, r.top + 2);
  }
};
