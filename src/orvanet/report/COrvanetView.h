#pragma once
// The report pane: draws the report sections of the project on screen, prints them and shows
// them in print preview. Pages are drawn in twips, y upwards; each section routine takes a start
// position and returns the position below what it drew. Printing uses the page list that the
// last screen drawing built, so a report is printed as it was last shown.
#include "CArray.h"
#include "COrvanetDoc.h"
#include "CPrintFormat.h"
#include "DocView.h"

class wxMouseEvent;

class COrvanetView : public CScrollView {
public:
  COrvanetView();
  ~COrvanetView() override;

  COrvanetDoc* GetDocument() const;

  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
  void OnDraw(CDC* dc) override;
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

  // Commands 32010 and 32011 and their check marks.
  void OnFont8();
  void OnFont10();
  BOOL OnUpdateFont8() const { return m_nFontSize == 8; }
  BOOL OnUpdateFont10() const { return m_nFontSize == 10; }
  // Wheel turned by delta (negative: towards the user; 120 a notch): one page first, then the
  // toolkit's usual wheel lines.
  void OnMouseWheel(int delta);

  // Print and print preview of this view, for the main frame's commands.
  void FilePrint();
  void FilePrintPreview();

  // Font of a style: 0 body, 1 body bold, 2 section title, 3 small.
  void MakeLogFont(LOGFONT* lf, int style) const;

  // --- page frame and detail pages ---
  CRect DrawPageFrame(CDC* dc, CPrintInfo* info, int lineHeight);
  // The footer: the project, the room the printed pages are about (none for the pages of all
  // rooms) and the page number, cut to the width it may take.
  CString PageFooter(CDC* dc, int page, int width) const;
  // Whether a print would show more than the page frame.
  bool HasPrintableContent() const;
  CPoint PrintDetailPage(CDC* dc, CPoint pos, int page);
  void SetFontMetrics(int size, int lineHeight, int columnWidth);
  void ChooseFontMetrics(int size, int lineHeight, int columnWidth);

  // --- room sheet (A) ---
  CPoint DrawRoomSheet(CDC* dc, CPoint pos, int room);
  CPoint DrawProjectBlock(CDC* dc, CPoint pos);
  CPoint DrawRoomBlock(CDC* dc, CPoint pos, int room);
  CPoint DrawSkinLoadBlock(CDC* dc, CPoint pos, int room);
  CPoint DrawOtherLoadLabels(CDC* dc, CPoint pos, int room);
  CPoint DrawOtherLoadValues(CDC* dc, CPoint pos, int room);
  CPoint DrawOutdoorAirBlock(CDC* dc, CPoint pos, int room);

  // --- wall and window rows ---
  CPoint DrawWallBlock(CDC* dc, CPoint pos, int room, int item, int count);
  CPoint DrawWallHeader(CDC* dc, CPoint pos, int room);
  CPoint DrawWallRow(CDC* dc, CPoint pos, int room, int item, const CAirconData& copy);
  CPoint DrawNoWalls(CDC* dc, CPoint pos);
  CPoint DrawGlassBlock(CDC* dc, CPoint pos, int room, int item, int count);
  CPoint DrawGlassHeader(CDC* dc, CPoint pos, int room);
  CPoint DrawGlassRow(CDC* dc, CPoint pos, int room, int item, const CAirconData& copy);
  CPoint DrawNoGlass(CDC* dc, CPoint pos);

  // --- total simulation (D) ---
  CPoint DrawTotalPage(CDC* dc, CPoint pos);
  CPoint DrawTotalTitle(CDC* dc, CPoint pos);
  CPoint DrawTotalLabels(CDC* dc, CPoint pos);
  CPoint DrawTotalValues(CDC* dc, CPoint pos);
  CPoint DrawPeakMonthHours(CDC* dc, CPoint pos);
  CPoint DrawPlantLine(CDC* dc, CPoint pos, int item);

  // --- air-handling unit (E) ---
  CPoint DrawEquipPage(CDC* dc, CPoint pos);
  CPoint DrawEquipTitle(CDC* dc, CPoint pos);
  CPoint DrawEquipCapacityLabels(CDC* dc, CPoint pos);
  CPoint DrawEquipCapacityValues(CDC* dc, CPoint pos, int room);
  CPoint DrawEquipSummaryLabels(CDC* dc, CPoint pos);
  CPoint DrawEquipSummaryValues(CDC* dc, CPoint pos, int room);
  CPoint DrawEquipPacAdvice(CDC* dc, CPoint pos);
  CPoint DrawEquipDiagram(CDC* dc, CPoint pos);

  // --- simple calculation list (S) ---
  CPoint DrawSimpleRow(CDC* dc, CPoint& pos, int item, int count);
  CPoint DrawSimpleTitle(CDC* dc, CPoint pos);
  CPoint DrawSimpleHeader(CDC* dc, CPoint pos);
  CPoint DrawSimpleLine(CDC* dc, CPoint pos, int item);
  void DrawSimpleTotal(CDC* dc, CPoint pos);

  CArray<CPrintFormat, CPrintFormat> m_PageList;
  int m_nRoom = 0;
  CRect m_rcDraw;
  int m_nPages = 0;
  int m_nLineHeight = 250;
  int m_nColumnWidth = 200;
  int m_nLinesPerPage = 0;
  int m_nContentLines = 0;
  int m_nFontSize = 10;
  // The right margin of the page (on screen that of the A4 paper the report is printed on).
  int m_nTextRight = kA4Width - kPageMargin;
  static constexpr int kPageMargin = 800;
  static constexpr int kA4Width = 11906;
  struct FontMetrics { int size, lineHeight, columnWidth; };
  FontMetrics m_chosenMetrics{10, 250, 200};

private:
  void ResetMembers();
  void Redraw();
  void BindWindowEvents();
  CPoint DrawRoomDetails(CDC* dc, CPoint pos);
  CPoint DrawTotalWithPlants(CDC* dc, CPoint pos);
  bool LineMeetsClip(const CRect& clip, int y) const;
  bool LinesMeetClip(CDC* dc, int top, int lines) const;
  CPoint DrawSimpleList(CDC* dc, CPoint pos);
  void PrintContent(CDC* dc, CPoint pos, int page);
  CPoint DrawEquipBypassLine(class CSectionPainter& p);
  double RoomDewPoint(int room) const;
  bool m_bWindowBound = false;
};
