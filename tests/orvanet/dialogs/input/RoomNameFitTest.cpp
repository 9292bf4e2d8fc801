// A room name longer than its place in a dialog is cut with "…" at a whole character, as the
// printed pages cut it, and never runs into the field beside it; the whole name is its tooltip.
// Every dialog that names the room, and the batch grid's room column.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include <functional>
#include <memory>
#include <string>

#include "CAlloadDlg.h"
#include "CInfiltDlg.h"
#include "CInletAir_Dlg.h"
#include "COtherDlg.h"
#include "CSimpleDlg.h"
#include "FlexGridView.h"
#include "ScriptedPorts.h"
#include "WindowSteps.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

const char kLongName[] = "第二営業部大会議室（東側）兼プロジェクトルーム";

std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

// Runs check on the dialog's open window, then closes it.
void WhileOpen(CDialog& dlg, const std::function<void(wxDialog&)>& check) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    gui::WaitForWindows(150);
    ran = true;
    if (wxDialog* w = dlg.GetWxDialog()) check(*w);
    dlg.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(ran);
}

// The label of the room's control shows a beginning of the name and "…", within its own width,
// left of the next control; its tooltip holds the whole name.
void ExpectNameCut(CDialog& dlg, int id) {
  wxWindow* w = dlg.GetDlgItem(id) ? dlg.GetDlgItem(id)->GetWx() : nullptr;
  auto* label = dynamic_cast<wxStaticText*>(w);
  ASSERT_NE(label, nullptr);
  const wxString whole = gui::ToWx(kLongName), shown = label->GetLabel();
  ASSERT_TRUE(shown.EndsWith(gui::ToWx("…"))) << Utf8(shown);
  EXPECT_TRUE(whole.StartsWith(shown.Left(shown.length() - 1))) << Utf8(shown);
  EXPECT_GT(shown.length(), 1u) << "some of the name is shown";
  EXPECT_LE(label->GetTextExtent(shown).x, label->GetSize().x) << Utf8(shown);
  ASSERT_NE(label->GetToolTip(), nullptr);
  EXPECT_EQ(label->GetToolTip()->GetTip(), whole);
  wxWindow* next = label->GetNextSibling();
  if (next && next->GetPosition().y == label->GetPosition().y) {
    EXPECT_LE(label->GetRect().GetRight(), next->GetRect().GetLeft()) << "runs into " << Utf8(next->GetLabel());
  }
  // What the dialog keeps is the whole name.
  EXPECT_EQ(dlg.GetDlgItem(id)->GetWindowText(), CString(kLongName));
}

struct NamedDialog {
  const char* name;
  std::function<std::unique_ptr<CDialog>()> make;
  int id;
};

// A dialog of kind D told the long name by name (how it keeps it).
template <class D>
std::function<std::unique_ptr<CDialog>()> WithName(std::function<void(D&)> name) {
  return [name] {
    auto dlg = std::make_unique<D>();
    name(*dlg);
    return std::unique_ptr<CDialog>(std::move(dlg));
  };
}

TEST(RoomNameFit, EveryDialogNamingTheRoomCutsALongNameWithAnEllipsis) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  const NamedDialog dialogs[] = {
      {"simple calculation", WithName<CSimpleDlg>([](CSimpleDlg& d) { d.m_strRoom = kLongName; }), CSimpleDlg::IDC_ROOM},
      {"other loads", WithName<COtherDlg>([](COtherDlg& d) { d.m_strRoom = kLongName; }), COtherDlg::IDC_ROOM},
      {"infiltration", WithName<CInfiltDlg>([](CInfiltDlg& d) { d.m_strRoom = kLongName; }), CInfiltDlg::IDC_ROOM},
      {"outdoor-air unit", WithName<CInletAir_Dlg>([](CInletAir_Dlg& d) { d.m_strRoomName = kLongName; }),
       CInletAir_Dlg::IDC_ROOM_NAME},
  };
  for (const NamedDialog& d : dialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<CDialog> dlg = d.make();
    WhileOpen(*dlg, [&](wxDialog&) {
      ExpectNameCut(*dlg, d.id);
      std::string picture = std::string("room-name-") + d.name + ".png";
      for (char& ch : picture)
        if (ch == ' ') ch = '-';
      window_steps::Screenshot(*dlg, picture.c_str());
    });
  }
}

TEST(RoomNameFit, TheBatchGridCutsALongNameWithAnEllipsis) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  CAlloadDlg dlg;
  dlg.m_arrList.SetSize(2);
  dlg.m_arrList[0].m_strFloor = "1", dlg.m_arrList[0].m_strRoom = kLongName;
  dlg.m_arrList[1].m_strFloor = "1", dlg.m_arrList[1].m_strRoom = "受付";
  WhileOpen(dlg, [&](wxDialog&) {
    auto* view = dynamic_cast<FlexGridView*>(dlg.GetDlgItem(CAlloadDlg::IDC_GRID)->GetWx());
    ASSERT_NE(view, nullptr);
    wxClientDC dc(view->GetGridWindow());
    dc.SetFont(view->GetDefaultCellFont());
    const int width = view->GetColSize(CAlloadDlg::kRoomCol) - 2 * FlexGridView::kTextMargin;
    const wxString shown = view->ShownText(dc, 1, CAlloadDlg::kRoomCol, width);
    ASSERT_TRUE(shown.EndsWith(gui::ToWx("…"))) << Utf8(shown);
    EXPECT_TRUE(gui::ToWx(kLongName).StartsWith(shown.Left(shown.length() - 1))) << Utf8(shown);
    EXPECT_LE(dc.GetTextExtent(shown).x, width);
    EXPECT_EQ(view->ShownText(dc, 2, CAlloadDlg::kRoomCol, width), gui::ToWx("受付"));
    window_steps::Screenshot(dlg, "room-name-batch.png");
  });
}

}  // namespace
