// The unit selection in a main window too narrow for the toolbar's selector (400 x 300), under a
// standard window manager and with real keys: the view menu holds the selector's two entries,
// picks them as the selector does and carries the check of the one shown.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <utility>

#include "CMainFrame.h"
#include "COrvanetApp.h"
#include "FramedProgram.h"
#include "ShellIds.h"
#include "ShownWindows.h"
#include "WindowSteps.h"
#include "WxText.h"

namespace {

using namespace window_steps;

class NarrowWindowUnit : public FramedProgram {
protected:
  void Start() {
    COrvanetDoc d;
    d.m_strProject = "NARROW";
    d.m_strLocation = "Tokyo";
    CAirconData room;
    room.m_strFloor = "1";
    room.m_strRoom = "OFFICE";
    d.m_RoomArray.Add(room);
    StartWithProject(d, "narrow.air");
  }
  bool Checked(UINT id) { return Frame()->GetMenuBar()->IsChecked(gui::ToWxId(static_cast<int>(id))); }
  // The checks the view menu shows on the unit items (Kcal, SI) when the user opens it.
  std::pair<bool, bool> UnitChecksShown() {
    RealKey('V', wxMOD_ALT);
    gui::WaitForWindows(200);
    const std::pair<bool, bool> shown(Checked(shell::ID_UNIT_KCAL_MENU), Checked(shell::ID_UNIT_SI_MENU));
    RealKey(WXK_ESCAPE);
    gui::WaitForWindows(200);
    return shown;
  }
  // The view menu opened by its key, then the item steps down from its first, chosen with Enter.
  void ChooseInViewMenu(int steps) {
    RealKey('V', wxMOD_ALT);
    gui::WaitForWindows(200);
    for (int i = 0; i < steps; ++i) RealKey(WXK_DOWN);
    RealKey(WXK_RETURN);
    gui::WaitForWindows(300);
  }
};

TEST_F(NarrowWindowUnit, TheViewMenuPicksTheUnitAsTheSelectorDoes) {
  ASSERT_NO_FATAL_FAILURE(Start());
  wxFrame* frame = Frame();
  frame->Maximize(false);
  frame->SetSize(wxSize(400, 300));
  frame->Raise();
  gui::WaitForWindows(500);
  ASSERT_TRUE(shown_windows::Settled([&] { return frame->IsActive(); }));
  ASSERT_LE(frame->GetSize().x, 520) << "the window is not narrow";
  COrvanetDoc* doc = app.GetDocument();
  auto* selector = dynamic_cast<wxChoice*>(app.GetMainFrame()->GetUnitSelector()->GetWx());
  ASSERT_NE(selector, nullptr);
  // The selector lies beyond the window's right edge.
  EXPECT_GT(selector->GetScreenRect().GetLeft(), frame->GetScreenRect().GetRight());

  wxMenu* view = nullptr;
  frame->GetMenuBar()->FindItem(gui::ToWxId(static_cast<int>(shell::ID_UNIT_KCAL_MENU)), &view);
  ASSERT_NE(view, nullptr) << "no menu holds the unit items";
  EXPECT_EQ(frame->GetMenuBar()->GetMenu(3), view);
  EXPECT_EQ(gui::FromWx(frame->GetMenuBar()->GetMenuLabel(3)), "表示(&V)");
  EXPECT_EQ(gui::FromWx(view->FindItem(gui::ToWxId(int(shell::ID_UNIT_KCAL_MENU)))->GetItemLabelText()), "Kcal 単位");
  EXPECT_EQ(gui::FromWx(view->FindItem(gui::ToWxId(int(shell::ID_UNIT_SI_MENU)))->GetItemLabelText()), "SI (kW) 単位");

  // Toolbar, status bar, 10 point, 8 point, Kcal, SI.
  ChooseInViewMenu(4);
  EXPECT_EQ(doc->m_nUnit, 0) << "Kcal 単位 from the view menu";
  EXPECT_EQ(gui::FromWx(selector->GetStringSelection()), "Kcal 単位");
  EXPECT_EQ(UnitChecksShown(), std::make_pair(true, false));

  ChooseInViewMenu(5);
  EXPECT_EQ(doc->m_nUnit, 1) << "SI (kW) 単位 from the view menu";
  EXPECT_EQ(gui::FromWx(selector->GetStringSelection()), "SI (kW) 単位");
  EXPECT_EQ(UnitChecksShown(), std::make_pair(false, true));

  // The selector's own pick shows in the menu's check.
  app.GetMainFrame()->GetUnitSelector()->Choose(0);
  gui::WaitForWindows(100);
  EXPECT_EQ(doc->m_nUnit, 0);
  EXPECT_EQ(UnitChecksShown(), std::make_pair(true, false));
}

}  // namespace
