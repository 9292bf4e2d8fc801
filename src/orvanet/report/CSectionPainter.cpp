#include "CSectionPainter.h"

#include <algorithm>

#include "COrvanetView.h"
#include "TextFit.h"

CSectionPainter::CSectionPainter(CDC* dc, const COrvanetView& view, CPoint start)
    : m_dc(dc), m_start(start), m_lineHeight(view.m_nLineHeight), m_columnWidth(view.m_nColumnWidth),
      m_textRight(view.m_nTextRight) {
  for (int style = 0; style < 4; ++style) {
    LOGFONT lf;
    view.MakeLogFont(&lf, style);
    m_fonts[style].CreateFontIndirect(&lf);
  }
  m_oldFont = dc->SelectObject(&m_fonts[kBody]);
  m_oldAlign = dc->GetTextAlign();
  m_oldColour = dc->GetTextColor();
}

CSectionPainter::~CSectionPainter() {
  m_dc->SelectObject(m_oldFont);
  m_dc->SetTextAlign(m_oldAlign);
  m_dc->SetTextColor(m_oldColour);
  for (CFont& f : m_fonts) f.DeleteObject();
}

void CSectionPainter::Font(Style style) { m_dc->SelectObject(&m_fonts[style]); }

int CSectionPainter::ClearRightEdge(int x, int before, const std::vector<CString>& texts) const {
  int widest = 0;
  for (CString t : texts) widest = std::max(widest, m_dc->GetTextExtent(t.TrimLeft()).cx);
  return std::max(x, before + m_dc->GetTextExtent(" ").cx + widest);
}

void CSectionPainter::Put(int x, int line, UINT align, const CString& text) {
  m_dc->SetTextAlign(align | TA_TOP);
  m_dc->TextOut(x, Line(line), text);
}

CString CSectionPainter::Fit(const CString& text, int width) const { return report::FitToWidth(m_dc, text, width); }

void CSectionPainter::LeftWithin(int col, int line, const CString& text, int right) {
  Left(col, line, Fit(text, right - Col(col)));
}
