#pragma once
// The view of the tables: one page of 11568 x 15876 twips per computed month, one below the
// other on screen, one per sheet on paper with a header and a page number.
#include "BrisanetPage.h"
#include "DocView.h"

class CBrisanetDoc;

class CBrisanetView : public CScrollView {
 public:
  CBrisanetDoc* GetDocument() const;

  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
  void OnDraw(CDC* dc) override;
  // The last page of a print job is the number of months computed.
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  // One month on the sheet, with the header and the page number at the foot of the sheet's
  // drawing rectangle (twips, y upwards).
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC*, CPrintInfo*) override {}

  void DrawPage(CDC* dc, int y, int month, int etd, int placeRight = brisanet::kNoRightEdge);

  CRect m_rcPage;
  int m_nPages = 0;
  int m_nUnused = 0;
  int m_nFirstHour = brisanet::kFirstHour;
};
