#include "COrvanetView.h"

#include <wx/scrolwin.h>

#include <algorithm>
#include <cstdlib>

#include "CSectionPainter.h"
#include "Ports.h"
#include "ReportUnits.h"
#include "TextFit.h"

namespace {

constexpr UINT kFont8 = 32010;
constexpr UINT kFont10 = 32011;
constexpr UINT kPrint = 57607;
constexpr UINT kPrintDirect = 57608;
constexpr UINT kPrintPreview = 57609;
constexpr int kPageMargin = COrvanetView::kPageMargin;
// How far the footer stands left of the paper's centre.
constexpr int kFooterShift = 400;
// Lines the simple list's title and column heads take on its first printed page, in its
// 225-twip lines (three title lines of up to 250 twips and five lines of heads).
constexpr int kSimpleHeadLines = 9;
// A wheel notch's rotation, and the scroll units the toolkit moves a window for one.
constexpr int kWheelNotch = 120;
constexpr int kWheelLinesPerNotch = 3;
const char kNothingToPrint[] = "印刷する計算結果がありません。部屋の負荷計算をしてから印刷してください。";

}  // namespace

COrvanetView::COrvanetView() {
  OnCommand(kFont8, &COrvanetView::OnFont8);
  OnCommand(kFont10, &COrvanetView::OnFont10);
  OnCommand(kPrint, &COrvanetView::FilePrint);
  OnCommand(kPrintDirect, &COrvanetView::FilePrint);
  OnCommand(kPrintPreview, &COrvanetView::FilePrintPreview);
}

COrvanetView::~COrvanetView() = default;

COrvanetDoc* COrvanetView::GetDocument() const { return dynamic_cast<COrvanetDoc*>(CView::GetDocument()); }

void COrvanetView::ResetMembers() {
  m_PageList.RemoveAll();
  m_nRoom = 0;
  m_rcDraw = CRect(0, 0, 0, 0);
  m_nPages = 0;
  ChooseFontMetrics(10, 250, 200);
  m_nLinesPerPage = 0;
  m_nContentLines = 0;
}

// The metrics of the font commands, which the simple list's title goes back to on every drawing
// (its rows and heads set their own).
void COrvanetView::ChooseFontMetrics(int size, int lineHeight, int columnWidth) {
  m_chosenMetrics = {size, lineHeight, columnWidth};
  SetFontMetrics(size, lineHeight, columnWidth);
}

void COrvanetView::SetFontMetrics(int size, int lineHeight, int columnWidth) {
  m_nFontSize = size;
  m_nLineHeight = lineHeight;
  m_nColumnWidth = columnWidth;
}

void COrvanetView::OnInitialUpdate() {
  ResetMembers();
  SetScrollSizes(MM_TWIPS, CSize(0, 0));
  BindWindowEvents();
  CScrollView::OnInitialUpdate();
}

void COrvanetView::OnUpdate(CView* sender, LPARAM hint, CObject* object) {
  COrvanetDoc* doc = GetDocument();
  if (sender != this && object && doc) {
    m_nRoom = static_cast<int>(hint);
    m_nPages = 1;
    int lines = 0;
    if (hint == -1 || hint == -3) {
      lines = doc->m_RoomArray.GetSize() + 15;
    } else if (hint >= 0 && doc->m_bDetail == 1) {
      if (const auto* room = dynamic_cast<const CAirconData*>(object))
        lines = room->m_WallArray.GetSize() + 15 + room->m_GlassArray.GetSize();
    }
    m_rcDraw.bottom -= m_nLineHeight * lines;
    SetScrollSizes(MM_TWIPS, CSize(m_rcDraw.right - m_rcDraw.left, m_rcDraw.top - m_rcDraw.bottom));
    m_nContentLines = lines;
  }
  BindWindowEvents();
  Invalidate(TRUE);
}

void COrvanetView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  CScrollView::OnPrepareDC(dc, info);
  dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(1440, 1440);
  dc->SetViewportExt(dc->GetDeviceCaps(LOGPIXELSX), -dc->GetDeviceCaps(LOGPIXELSY));
  if (!dc->IsPrinting()) {
    CSize extent(1440, 1440);
    dc->DPtoLP(&extent);
    m_rcDraw = CRect(kPageMargin, 0, extent.cx, -extent.cy);
    m_nTextRight = kA4Width - kPageMargin;
  } else if (info && static_cast<int>(info->m_nCurPage) > m_nPages) {
    info->m_bContinuePrinting = FALSE;
  }
}

void COrvanetView::OnDraw(CDC* dc) {
  COrvanetDoc* doc = GetDocument();
  if (!doc) return;
  CPoint pos(m_rcDraw.left, m_rcDraw.top);
  if (doc->m_bViewRoomSheet == 1) {
    pos = DrawRoomSheet(dc, pos, m_nRoom);
    if (doc->m_bDetail == 1 && doc->m_ResultArray.GetSize() >= 1) pos = DrawRoomDetails(dc, pos);
  }
  if (doc->m_bViewTotal == 1) pos = DrawTotalWithPlants(dc, pos);
  if (doc->m_bViewEquip == 1) pos = DrawEquipPage(dc, pos);
  if (doc->m_bViewSimple == 1) pos = DrawSimpleList(dc, pos);
}

// Wall and window rows of the room on screen, each remembered for the printed pages.
CPoint COrvanetView::DrawRoomDetails(CDC* dc, CPoint pos) {
  COrvanetDoc* doc = GetDocument();
  m_PageList.RemoveAll();
  const int room = m_nRoom;
  if (room < 0 || room >= doc->m_RoomArray.GetSize() || room >= doc->m_ResultArray.GetSize()) return pos;
  const int walls = doc->m_RoomArray[room].m_WallArray.GetSize();
  if (walls == 0) {
    pos = DrawNoWalls(dc, pos);
    m_PageList.Add(CPrintFormat(CPrintFormat::kWall, room, 1, 0));
  }
  for (int i = 1; i <= walls; ++i) {
    pos = DrawWallBlock(dc, pos, room, i, walls);
    m_PageList.Add(CPrintFormat(CPrintFormat::kWall, room, i, walls));
  }
  const int windows = doc->m_RoomArray[room].m_GlassArray.GetSize();
  if (windows == 0) {
    pos = DrawNoGlass(dc, pos);
    m_PageList.Add(CPrintFormat(CPrintFormat::kGlass, room, 1, 0));
  }
  for (int i = 1; i <= windows; ++i) {
    pos = DrawGlassBlock(dc, pos, room, i, windows);
    m_PageList.Add(CPrintFormat(CPrintFormat::kGlass, room, i, windows));
  }
  return pos;
}

// Every plant line is listed for printing; on screen only those the exposed area shows are drawn
// (the first one also draws the list's heading).
CPoint COrvanetView::DrawTotalWithPlants(CDC* dc, CPoint pos) {
  pos = DrawTotalPage(dc, pos);
  m_PageList.RemoveAll();
  CRect clip;
  dc->GetClipBox(&clip);
  const int n = GetDocument()->m_ResultArray.GetSize();
  for (int i = 1; i <= n; ++i) {
    if (i == 1 || LineMeetsClip(clip, pos.y - (i + 4) * m_nLineHeight)) DrawPlantLine(dc, pos, i);
    m_PageList.Add(CPrintFormat(CPrintFormat::kPlant, n, i, n));
  }
  return pos;
}

// A line of text hangs below its y (y upwards); a line of margin on either side.
bool COrvanetView::LineMeetsClip(const CRect& clip, int y) const {
  const int high = std::max(clip.top, clip.bottom), low = std::min(clip.top, clip.bottom);
  return y - 2 * m_nLineHeight <= high && y + m_nLineHeight >= low;
}

// Whether any of the lines 0 to lines below top meets the exposed area, with LineMeetsClip's
// margins (true where the device has no exposed area).
bool COrvanetView::LinesMeetClip(CDC* dc, int top, int lines) const {
  CRect clip;
  if (!dc->GetClipBox(&clip)) return true;
  const int high = std::max(clip.top, clip.bottom), low = std::min(clip.top, clip.bottom);
  return top - (lines + 2) * m_nLineHeight <= high && top + m_nLineHeight >= low;
}

CPoint COrvanetView::DrawSimpleList(CDC* dc, CPoint pos) {
  m_PageList.RemoveAll();
  const int n = GetDocument()->m_RoomArray.GetSize();
  for (int i = 1; i <= n; ++i) {
    DrawSimpleRow(dc, pos, i, n);
    m_PageList.Add(CPrintFormat(CPrintFormat::kSimple, n, i, n));
  }
  return pos;
}

BOOL COrvanetView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void COrvanetView::OnBeginPrinting(CDC* dc, CPrintInfo* info) { CScrollView::OnBeginPrinting(dc, info); }

void COrvanetView::OnEndPrinting(CDC*, CPrintInfo*) {}

void COrvanetView::OnPrint(CDC* dc, CPrintInfo* info) {
  COrvanetDoc* doc = GetDocument();
  if (!doc) return;
  info->m_rectDraw.left += kPageMargin;
  info->m_rectDraw.top -= kPageMargin;
  m_nTextRight = info->m_rectDraw.right - kPageMargin;
  const CRect body = DrawPageFrame(dc, info, m_nLineHeight);
  if (doc->m_bDetail == 1) {
    // A page too small for five lines still takes one entry, rather than dividing by nothing.
    int lines = std::abs((body.bottom - body.top) / m_nLineHeight) - 4;
    if (lines < 1) lines = 1;
    m_nLinesPerPage = lines;
    int pages = (m_nContentLines + lines - 1) / lines;
    if (doc->m_bViewSimple == 1) pages = std::max(pages, (m_PageList.GetSize() + kSimpleHeadLines + lines - 1) / lines);
    if (pages < 1) pages = 1;
    m_nPages = doc->m_bViewSimple == 1 ? pages : pages + 1;
  } else {
    m_nPages = 1;
  }
  info->SetMaxPage(static_cast<UINT>(m_nPages));
  PrintContent(dc, CPoint(body.left, body.top), static_cast<int>(info->m_nCurPage));
}

void COrvanetView::PrintContent(CDC* dc, CPoint pos, int page) {
  COrvanetDoc* doc = GetDocument();
  const bool front = page == 1 || doc->m_bDetail != 1;
  if (doc->m_bPrintRoomSheet == 1)
    pos = front ? DrawRoomSheet(dc, pos, m_nRoom) : PrintDetailPage(dc, pos, page);
  if (doc->m_bViewTotal == 1) pos = front ? DrawTotalPage(dc, pos) : PrintDetailPage(dc, pos, page);
  if (doc->m_bViewEquip == 1) pos = DrawEquipPage(dc, pos);
  if (doc->m_bViewSimple == 1) pos = PrintDetailPage(dc, pos, page + 1);
}

CRect COrvanetView::DrawPageFrame(CDC* dc, CPrintInfo* info, int lineHeight) {
  COrvanetDoc* doc = GetDocument();
  const CRect rc = info->m_rectDraw;
  LOGFONT lf;
  MakeLogFont(&lf, 3);
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* oldFont = dc->SelectObject(&font);
  const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
  const LocalTime now = ports::Clock().Now();
  dc->TextOut(rc.left, rc.top,
              report::Fmt("Orvane Calculation Programming  >>>>>  [Printed on - %04d/%02d/%02d]", now.year,
                          now.month, now.day));
  const int authorAt = rc.left + 6500;
  dc->TextOut(authorAt, rc.top - lineHeight,
              report::FitToWidth(dc, report::Fmt("Performed by : %s", doc->m_strAuthor.GetString()),
                                 m_nTextRight - authorAt));
  // Centred a little left of the middle, and never past either margin.
  const int centre = (rc.left + rc.right) / 2 - kFooterShift;
  const CString footer = PageFooter(dc, static_cast<int>(info->m_nCurPage), 2 * std::min(centre - rc.left, m_nTextRight - centre));
  const int width = dc->GetTextExtent(footer).cx;
  dc->TextOut(std::max<int>(rc.left, centre - width / 2), rc.bottom + 2 * lineHeight, footer);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  font.DeleteObject();
  const CRect body(rc.left, rc.top - 3 * lineHeight, rc.right, rc.bottom + 5 * lineHeight);
  info->m_rectDraw = body;
  return body;
}

CString COrvanetView::PageFooter(CDC* dc, int page, int width) const {
  const COrvanetDoc& doc = *GetDocument();
  // The unit page is about the room of the selection, the room sheet about its room; the other
  // pages cover every room.
  int room = -1;
  if (doc.m_bViewEquip == 1) room = doc.m_EquipResult.m_nRoom;
  else if (doc.m_bPrintRoomSheet == 1) room = m_nRoom;
  const CString tail = report::Fmt(" - Page %d", page);
  CString project = doc.m_strProject;
  if (room < 0 || room >= doc.m_RoomArray.GetSize())
    return report::FitToWidth(dc, project, width - dc->GetTextExtent(tail).cx) + tail;
  const CAirconData& r = doc.m_RoomArray[room];
  const CString floor = " - " + r.m_strFloor + " ]";
  // The room's name gives way first, then the project's down to half the line; the page
  // number stays whole.
  const int frame = dc->GetTextExtent(" [ " + floor + tail).cx;
  project = report::FitToWidth(dc, project, std::max(width / 2, width - frame - dc->GetTextExtent(r.m_strRoom).cx));
  const int left = width - frame - dc->GetTextExtent(project).cx;
  return project + " [ " + report::FitToWidth(dc, r.m_strRoom, left) + floor + tail;
}

CPoint COrvanetView::PrintDetailPage(CDC* dc, CPoint pos, int page) {
  const int perPage = m_nLinesPerPage < 1 ? 1 : m_nLinesPerPage;
  // The simple list's first page also holds its title and column heads: as many rows fewer, so
  // that no row runs into the page's foot.
  const int lead = GetDocument()->m_bViewSimple == 1 ? std::min(kSimpleHeadLines, perPage - 1) : 0;
  int first = (page - 2) * perPage - lead;
  if (first < 0) first = 0;
  int end = (page - 1) * perPage - lead;
  if (end > m_PageList.GetSize()) end = m_PageList.GetSize();
  for (int k = first; k < end; ++k) {
    const CPrintFormat e = m_PageList[k];
    switch (e.m_nKind) {
      case CPrintFormat::kWall:
        pos = e.m_nCount == 0 ? DrawNoWalls(dc, pos) : DrawWallBlock(dc, pos, e.m_nIndex, e.m_nItem, e.m_nCount);
        break;
      case CPrintFormat::kGlass:
        pos = e.m_nCount == 0 ? DrawNoGlass(dc, pos) : DrawGlassBlock(dc, pos, e.m_nIndex, e.m_nItem, e.m_nCount);
        break;
      case CPrintFormat::kPlant:
        // The plant lines place themselves by item; lift the start so that the first line of
        // this page stands where the first line of the list would.
        DrawPlantLine(dc, CPoint(pos.x, pos.y + first * m_nLineHeight), k + 1);
        break;
      case CPrintFormat::kSimple:
        DrawSimpleRow(dc, pos, k + 1, e.m_nCount);
        break;
      default:
        break;
    }
  }
  return pos;
}

void COrvanetView::MakeLogFont(LOGFONT* lf, int style) const {
  *lf = LOGFONT();
  lf->lfHeight = style == 2 ? -280 : style == 3 ? -160 : -20 * m_nFontSize;
  lf->lfWeight = style == 1 || style == 2 ? FW_BOLD : FW_NORMAL;
  lf->lfCharSet = SHIFTJIS_CHARSET;
  lf->lfPitchAndFamily = FF_SWISS | DEFAULT_PITCH;
  std::snprintf(lf->lfFaceName, sizeof lf->lfFaceName, "%s", "MS Pゴシック");
}

void COrvanetView::Redraw() {
  Invalidate(TRUE);
  UpdateWindow();
}

void COrvanetView::OnFont8() {
  ChooseFontMetrics(8, 200, 160);
  Redraw();
}

void COrvanetView::OnFont10() {
  ChooseFontMetrics(10, 250, 200);
  Redraw();
}

// A room sheet whose results were cleared prints nothing but the page frame: the user is told
// instead of given an empty page.
bool COrvanetView::HasPrintableContent() const {
  const COrvanetDoc* doc = GetDocument();
  return doc && (doc->m_bPrintRoomSheet == 1 || doc->m_bViewTotal == 1 || doc->m_bViewEquip == 1 ||
                 doc->m_bViewSimple == 1);
}

void COrvanetView::FilePrint() {
  if (!HasPrintableContent()) {
    AfxMessageBox(kNothingToPrint, MB_OK | MB_ICONINFORMATION);
    return;
  }
  OnFilePrint();
}

void COrvanetView::FilePrintPreview() {
  if (!HasPrintableContent()) {
    AfxMessageBox(kNothingToPrint, MB_OK | MB_ICONINFORMATION);
    return;
  }
  OnFilePrintPreview();
}

void COrvanetView::OnMouseWheel(int delta) {
  auto* canvas = dynamic_cast<wxScrolledCanvas*>(GetWx());
  if (!canvas) return;
  int unitX = 1, unitY = 1;
  canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
  if (unitY < 1) return;
  const int page = canvas->GetClientSize().y / unitY;
  const int moved = page + kWheelLinesPerNotch * std::abs(delta) / kWheelNotch;
  const wxPoint start = canvas->GetViewStart();
  // The page and the wheel lines in one scroll (the window stops it at the page's end), painted
  // before the next event is looked at: the pane shows the notch's page at once, and only once.
  canvas->Scroll(start.x, delta < 0 ? start.y + moved : std::max(0, start.y - moved));
  canvas->Update();
}

void COrvanetView::BindWindowEvents() {
  wxWindow* window = GetWx();
  if (!window || m_bWindowBound) return;
  m_bWindowBound = true;
  window->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
    // A sideways wheel scrolls as usual; the upright one scrolls here, wheel lines included.
    if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
      e.Skip();
      return;
    }
    OnMouseWheel(e.GetWheelRotation());
  });
}
