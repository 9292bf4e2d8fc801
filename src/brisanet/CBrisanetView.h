#pragma once
// The view of the tables: one page of 11568 x 15876 twips per computed month, one below the
// other on screen, one per sheet on paper with a header and a page number. The object works
// without a window; the canvas and the printout draw it on a device.
#include <functional>

#include "BrisanetPage.h"
#include "WinTypes.h"

class CBrisanetDoc;

class CBrisanetView {
 public:
  CBrisanetView() = default;
  ~CBrisanetView();
  CBrisanetView(const CBrisanetView&) = delete;
  CBrisanetView& operator=(const CBrisanetView&) = delete;

  CBrisanetDoc* GetDocument() const { return m_pDocument; }

  void OnInitialUpdate();
  void OnUpdate(CBrisanetView* sender, long hint);
  void OnDraw(brisanet::PageSurface& dc);
  // The last page of a print job.
  int OnPreparePrinting() const;
  // Page `page` on a sheet whose drawing rectangle is pageRect (twips, y upwards).
  void OnPrint(brisanet::PageSurface& dc, int page, const CRect& pageRect);
  void OnEndPrinting() {}

  void DrawPage(brisanet::PageSurface& dc, int y, int month, int etd);
  // The scroll range in twips.
  CSize GetTotalSize() const { return m_totalSize; }

  CRect m_rcPage;
  int m_nPages = 0;
  int m_nUnused = 0;
  int m_nFirstHour = brisanet::kFirstHour;

  // The window showing the view: told when the scroll range changed and to repaint.
  std::function<void()> m_onInvalidate;
  CBrisanetDoc* m_pDocument = nullptr;

 private:
  CSize m_totalSize;
};
