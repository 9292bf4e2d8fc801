// The chart's context menu and its bitmap export.
#include <wx/dialog.h>
#include <wx/utils.h>

#include <vector>

#include "BitmapConvert.h"
#include "CExFileControl.h"
#include "CHyxDlg.h"
#include "CHyxGraph.h"
#include "Folders.h"
#include "PopupMenu.h"

namespace {

struct MenuItem { int id; const char* text; bool separatorAfter; };
const MenuItem kMenu[] = {
    {CHyxDlg::ID_CALCULATOR, "簡易計算器", false},
    {CHyxDlg::ID_COIL, "コイル容量", false},
    {CHyxDlg::ID_AIRCON, "空調容量", true},
    {CHyxDlg::ID_CONST_DB, "乾球温度一定", false},
    {CHyxDlg::ID_CONST_WB, "湿球温度一定", false},
    {CHyxDlg::ID_CONST_RH, "相対湿度一定", false},
    {CHyxDlg::ID_CONST_DP, "露点温度一定", false},
    {CHyxDlg::ID_CONST_HI, "エンタルピ一定", false},
    {CHyxDlg::ID_CONST_XI, "絶対湿度一定", true},
    {CHyxDlg::ID_RANGE_OPTION, "表示範囲オプション", true},
    {CHyxDlg::ID_BITMAP, "ビットマップ画像の保存", false}};

int ConstantBox(int id) {
  switch (id) {
    case CHyxDlg::ID_CONST_DB: return CHyxChart::kBoxDb;
    case CHyxDlg::ID_CONST_WB: return CHyxChart::kBoxWb;
    case CHyxDlg::ID_CONST_RH: return CHyxChart::kBoxRh;
    case CHyxDlg::ID_CONST_DP: return CHyxChart::kBoxDp;
    case CHyxDlg::ID_CONST_HI: return CHyxChart::kBoxHi;
    case CHyxDlg::ID_CONST_XI: return CHyxChart::kBoxXi;
    default: return -1;
  }
}

}  // namespace

bool CHyxDlg::IsMenuItemEnabled(int id) {
  ReadControls();
  if (id == ID_AIRCON) return m_bAutoMode == 0;
  if (id == ID_BITMAP) return GetDataSize() > 0;
  const int box = ConstantBox(id);
  return box < 0 || IsConstantModeAvailable(box);
}

void CHyxDlg::OnMenuCommand(int id) {
  const int box = ConstantBox(id);
  if (box >= 0) return SetConstantMode(box);
  if (id == ID_BITMAP) return OnMenuBitmap();
  if (id == ID_CALCULATOR) return OnMenuCalculator();
  if (id == ID_COIL) return OnButtonCap();
  if (id == ID_AIRCON) return OnMenuAircon();
  if (id == ID_RANGE_OPTION) return OnMenuRangeOption();
}

void CHyxDlg::ShowContextMenu() {
  wxDialog* dlg = GetWxDialog();
  if (!dlg) return;
  std::vector<PopupMenuItem> items;
  for (const MenuItem& item : kMenu) {
    items.push_back(PopupMenuItem{static_cast<UINT>(item.id), item.text, IsMenuItemEnabled(item.id)});
    if (item.separatorAfter) items.push_back(PopupMenuItem{});
  }
  const wxPoint at = dlg->ScreenToClient(wxGetMousePosition());
  if (const UINT chosen = gui::TrackPopupMenu(items, *this, CPoint(at.x, at.y))) OnMenuCommand(static_cast<int>(chosen));
}

void CHyxDlg::OnMenuBitmap() {
  if (GetDataSize() < 1) return;
  ReadControls();
  CString name;
  name.Format("%s", static_cast<const char*>(m_strSystem));
  GetImageData(name);
}

void CHyxDlg::GetImageData(const CString& name) {
  wxWindow* canvas = m_graph.GetWx();
  if (!canvas) return;
  const CString folder = platform::GetCurrentFolder();
  const wxSize size = canvas->GetClientSize();
  const platform::Bitmap bitmap = gui::RenderBitmap(size.x, size.y, [&](CDC& dc) {
    CHyxGraph::PaintIn(dc, CSize(size.x, size.y), Graph());
    // The system's name in the top-left corner, in pixels.
    CFont font;
    font.CreatePointFont(100, "MS Pゴシック", &dc);
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(10, 10, name);
    dc.SelectObject(old);
  }, 4);
  platform::SetCurrentFolder(platform::UserFileFolder(CString()));
  CExFileControl().BitmapFileSave(name, &bitmap, 4);
  platform::SetCurrentFolder(folder);
}
