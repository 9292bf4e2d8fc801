#include "CBrisanetView.h"

#include "CBrisanetDoc.h"
#include "Ports.h"

using namespace brisanet;

CBrisanetView::~CBrisanetView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void CBrisanetView::OnInitialUpdate() {
  m_rcPage = CRect(0, 0, kPageWidth, -kPageHeight);
  m_nPages = m_pDocument ? m_pDocument->m_nMonthCount : 0;
  m_totalSize = CSize(kPageWidth, kPageHeight);
  OnUpdate(nullptr, 0);  // the base's initial update: the range of every page
}

void CBrisanetView::OnUpdate(CBrisanetView*, long) {
  m_nPages = m_pDocument ? m_pDocument->m_nMonthCount : 0;
  m_totalSize = CSize(m_rcPage.Width(), m_nPages * (m_rcPage.top - m_rcPage.bottom));
  if (m_onInvalidate) m_onInvalidate();
}

void CBrisanetView::OnDraw(PageSurface& dc) {
  if (!m_pDocument) return;
  DrawPages(dc, *m_pDocument, m_nPages, m_rcPage.bottom - m_rcPage.top);
}

int CBrisanetView::OnPreparePrinting() const { return m_pDocument ? m_pDocument->m_nMonthCount : 0; }

void CBrisanetView::OnPrint(PageSurface& dc, int page, const CRect& pageRect) {
  if (!m_pDocument || m_pDocument->m_nMonthCount == 0) return;
  m_rcPage = pageRect;
  const LocalTime today = ports::Clock().Now();
  const TextStyle current;
  dc.Text(600, -300, PrintHeader(today.day, today.month, today.year), current);
  TextStyle centred;
  centred.align = Align::center;
  dc.Text((m_rcPage.right - m_rcPage.left) / 2, m_rcPage.bottom + 500, PrintFooter(page), centred);
  DrawPage(dc, 0, MonthOfPage(*m_pDocument, page, m_nPages), m_pDocument->m_bEtd);
}

void CBrisanetView::DrawPage(PageSurface& dc, int y, int month, int etd) {
  if (m_pDocument) brisanet::DrawPage(dc, *m_pDocument, y, month, etd);
}
