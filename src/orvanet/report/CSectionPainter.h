#pragma once
// Text of one report section on the view's grid: column k at x + k x column width, line n at
// y - n x line height, or at a fixed twip offset from x. It owns the section's fonts and gives
// the context back with the font, alignment and text colour it found.
#include <vector>

#include "CDC.h"
#include "CString.h"

class COrvanetView;

class CSectionPainter {
public:
  enum Style { kBody = 0, kBold = 1, kTitle = 2, kSmall = 3 };

  CSectionPainter(CDC* dc, const COrvanetView& view, CPoint start);
  ~CSectionPainter();
  CSectionPainter(const CSectionPainter&) = delete;
  CSectionPainter& operator=(const CSectionPainter&) = delete;

  void Font(Style style);
  void Colour(COLORREF colour) { m_dc->SetTextColor(colour); }
  void DefaultColour() { m_dc->SetTextColor(m_oldColour); }

  int Col(int k) const { return m_start.x + k * m_columnWidth; }
  int Line(int n) const { return m_start.y - n * m_lineHeight; }
  CPoint Below(int lines) const { return CPoint(m_start.x, Line(lines)); }
  CPoint Start() const { return m_start; }
  CDC* Dc() const { return m_dc; }

  // Text beginning (Left) or ending (Right) at column k of line n.
  void Left(int col, int line, const CString& text) { Put(Col(col), line, TA_LEFT, text); }
  void Right(int col, int line, const CString& text) { Put(Col(col), line, TA_RIGHT, text); }
  // The same at a twip offset from the start x.
  void LeftAt(int dx, int line, const CString& text) { Put(m_start.x + dx, line, TA_LEFT, text); }
  void RightAt(int dx, int line, const CString& text) { Put(m_start.x + dx, line, TA_RIGHT, text); }
  // Logical width of text in the current font.
  int Width(const CString& text) const { return m_dc->GetTextExtent(text).cx; }
  // Text ending at logical x.
  void RightAtX(int x, int line, const CString& text) { Put(x, line, TA_RIGHT, text); }
  // Text beginning at column k of line n, cut (with "…") so that it ends by logical x.
  void LeftWithin(int col, int line, const CString& text, int right);
  // The text cut (with "…") to width in the current font.
  CString Fit(const CString& text, int width) const;
  // The logical x no text of the page passes: the right margin.
  int TextRight() const { return m_textRight; }
  // The width of a blank in the current font: the gap kept between neighbouring texts.
  int Blank() const { return Width(" "); }

  // Where a right-aligned column meant to end at logical x ends so that its texts (without their
  // leading blanks), in the current font, keep a blank's width clear of what ends at before: the
  // faces here may be wider than the ones the columns were set for.
  int ClearRightEdge(int x, int before, const std::vector<CString>& texts) const;

private:
  void Put(int x, int line, UINT align, const CString& text);

  CDC* m_dc;
  CPoint m_start;
  int m_lineHeight, m_columnWidth, m_textRight;
  CFont m_fonts[4];
  CFont* m_oldFont;
  UINT m_oldAlign;
  COLORREF m_oldColour;
};
