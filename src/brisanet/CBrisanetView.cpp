#include "CBrisanetView.h"

#include "CBrisanetDoc.h"
#include "Ports.h"

using namespace brisanet;

CBrisanetDoc* CBrisanetView::GetDocument() const { return dynamic_cast<CBrisanetDoc*>(CView::GetDocument()); }

void CBrisanetView::OnInitialUpdate() {
  m_rcPage = CRect(0, 0, kPageWidth, -kPageHeight);
  m_nPages = GetDocument() ? GetDocument()->m_nMonthCount : 0;
  SetScrollSizes(MM_TWIPS, CSize(kPageWidth, kPageHeight));
  CScrollView::OnInitialUpdate();  // the base's initial update: the range of every page
}

// Each calculation ends here: its tables are shown from the top.
void CBrisanetView::OnUpdate(CView* sender, LPARAM hint, CObject* object) {
  m_nPages = GetDocument() ? GetDocument()->m_nMonthCount : 0;
  SetScrollSizes(MM_TWIPS, CSize(m_rcPage.Width(), m_nPages * (m_rcPage.top - m_rcPage.bottom)));
  ScrollToPosition(CPoint(0, 0));
  CScrollView::OnUpdate(sender, hint, object);
}

void CBrisanetView::OnDraw(CDC* dc) {
  if (CBrisanetDoc* doc = GetDocument()) DrawPages(*dc, *doc, m_nPages, m_rcPage.bottom - m_rcPage.top);
}

BOOL CBrisanetView::OnPreparePrinting(CPrintInfo* info) {
  info->SetMaxPage(GetDocument() ? GetDocument()->m_nMonthCount : 0);
  return DoPreparePrinting(info);
}

// The preview draws through the scroll view's twips mapping.
void CBrisanetView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  CScrollView::OnBeginPrinting(dc, info);
  if (info && info->m_bPreview) OnPrepareDC(dc, info);
}

// The sheet's drawing rectangle places the footer only: the screen keeps its own pages, whatever
// paper a print or a preview used.
void CBrisanetView::OnPrint(CDC* dc, CPrintInfo* info) {
  CBrisanetDoc* doc = GetDocument();
  if (!doc || doc->m_nMonthCount == 0) return;
  const CRect sheet = info->m_rectDraw;
  const LocalTime today = ports::Clock().Now();
  const int page = static_cast<int>(info->m_nCurPage);
  dc->TextOut(600, -300, PrintHeader(today.day, today.month, today.year));
  const UINT align = dc->SetTextAlign(TA_CENTER | TA_TOP);
  dc->TextOut((sheet.right - sheet.left) / 2, sheet.bottom + 500, PrintFooter(page));
  dc->SetTextAlign(align);
  // The paper is wider than the screen's page, but a printer prints nothing near its edge.
  DrawPage(dc, 0, MonthOfPage(*doc, page, m_nPages), doc->m_bEtd, m_rcPage.right - kPrintSideMargin);
}

void CBrisanetView::DrawPage(CDC* dc, int y, int month, int etd, int placeRight) {
  if (CBrisanetDoc* doc = GetDocument()) brisanet::DrawPage(*dc, *doc, y, month, etd, placeRight);
}
