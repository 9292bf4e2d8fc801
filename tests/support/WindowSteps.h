#pragma once
// What the window tests do to a dialog open on the screen: press its buttons and keys the way the
// window system would, and keep a picture of it in the build folder. Only for programs built with
// windows.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <functional>
#include <set>

#include "CDialog.h"
#include "CString.h"
#include "Folders.h"
#include "WindowSystem.h"

namespace window_steps {

// The texts of each list or combo box of the window that stand there more than once.
inline std::set<wxString> RepeatedEntries(wxWindow* dialog) {
  std::set<wxString> repeated;
  for (wxWindow* w : dialog->GetChildren()) {
    auto* items = dynamic_cast<wxItemContainer*>(w);
    if (!items) continue;
    std::set<wxString> seen;
    for (unsigned i = 0; i < items->GetCount(); ++i)
      if (!seen.insert(items->GetString(i)).second) repeated.insert(items->GetString(i));
  }
  return repeated;
}

// A click on button id, with what it set off run before this returns.
inline void ClickButton(CDialog& dlg, int id) {
  auto* b = dynamic_cast<wxButton*>(dlg.GetDlgItem(id)->GetWx());
  ASSERT_NE(b, nullptr);
  wxCommandEvent e(wxEVT_BUTTON, b->GetId());
  e.SetEventObject(b);
  b->GetEventHandler()->ProcessEvent(e);
  gui::ProcessPendingEvents();
}

// Runs dlg modally; act works in it once it is on the screen and ends it. A failure in act ends
// the dialog where act left it open.
inline INT_PTR RunShown(CDialog& dlg, const std::function<void()>& act) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    ran = true;
    gui::WaitForWindows(300);
    act();
    if (::testing::Test::HasFailure() && !dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
  });
  const INT_PTR answer = dlg.DoModal();
  EXPECT_TRUE(ran);
  return answer;
}

// Item index of a list or combo box picked with the mouse: the selection moves and the window
// reports the pick.
inline void PickItem(CWnd& list, int index) {
  wxWindow* w = list.GetWx();
  auto* items = dynamic_cast<wxItemContainer*>(w);
  ASSERT_NE(items, nullptr);
  ASSERT_LT(static_cast<unsigned>(index), items->GetCount());
  items->SetSelection(index);
  wxCommandEvent picked(dynamic_cast<wxComboBox*>(w) ? wxEVT_COMBOBOX : wxEVT_CHOICE, w->GetId());
  picked.SetEventObject(w);
  picked.SetInt(index);
  w->GetEventHandler()->ProcessEvent(picked);
  gui::ProcessPendingEvents();
}

// A key pressed while the dialog has the focus.
inline void PressKey(CDialog& dlg, int key) {
  wxKeyEvent e(wxEVT_CHAR_HOOK);
  e.m_keyCode = key;
  e.SetEventObject(dlg.GetWxDialog());
  dlg.GetWxDialog()->GetEventHandler()->ProcessEvent(e);
  gui::ProcessPendingEvents();
}

// A real mouse click (through the X server) at point (client coordinates of w; its centre when
// omitted), with what it set off run before this returns.
inline void RealClick(wxWindow* w, wxPoint at = wxDefaultPosition, int button = wxMOUSE_BTN_LEFT) {
  ASSERT_NE(w, nullptr);
  if (at == wxDefaultPosition) at = wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2);
  wxUIActionSimulator sim;
  sim.MouseMove(w->ClientToScreen(at));
  gui::WaitForWindows(60);
  sim.MouseClick(button);
  gui::WaitForWindows(150);
}

// Real key presses into the window that has the focus.
inline void RealType(const char* text) {
  wxUIActionSimulator sim;
  sim.Text(text);
  gui::WaitForWindows(150);
}

inline void RealKey(int wxKeyCode, int modifiers = wxMOD_NONE) {
  wxUIActionSimulator sim;
  sim.Char(wxKeyCode, modifiers);
  gui::WaitForWindows(150);
}

// Gives w the keyboard focus the way the window system does, and waits until it has it.
inline void FocusWindow(wxWindow* w) {
  wxWindow* top = wxGetTopLevelParent(w);
  top->Raise();
  gui::WaitForWindows(100);
  w->SetFocus();
  gui::WaitForWindows(150);
}

// A file beside the build's programs' folder, where pictures of the windows are kept.
inline CString BuildFile(const char* name) {
  return platform::JoinPath(platform::FolderOf(platform::ProgramFolder()), name);
}

// Saves what the screen shows of the dialog once the X server, which paints a new window late,
// has had waitMs to do so.
inline bool Screenshot(CDialog& dlg, const char* name, int waitMs = 200) {
  gui::WaitForWindows(waitMs);
  return gui::SaveWindowImage(dlg.GetWxDialog(), BuildFile(name));
}

}  // namespace window_steps
