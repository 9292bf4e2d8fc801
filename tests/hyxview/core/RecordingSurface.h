#pragma once
// A chart surface that keeps everything drawn, with the pen and font in use.
#include <vector>

#include "ChartSurface.h"

struct DrawnItem {
  enum Kind { kFill, kLine, kEllipse, kText } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int penWidth = 0;
  chart::Colour penColour = 0;
  chart::Colour textColour = 0;
  CString text;
  CString fontFace;
  int fontHeight = 0;
};

class RecordingSurface : public chart::ChartSurface {
public:
  std::vector<DrawnItem> items;

  void FillRect(int l, int t, int r, int b, chart::Colour) override {
    items.push_back(Item(DrawnItem::kFill, l, t, r, b));
  }
  void SetPen(int width, chart::Colour colour) override { m_width = width; m_colour = colour; }
  void MoveTo(int x, int y) override { m_x = x; m_y = y; }
  void LineTo(int x, int y) override {
    items.push_back(Item(DrawnItem::kLine, m_x, m_y, x, y));
    m_x = x;
    m_y = y;
  }
  void Ellipse(int l, int t, int r, int b) override {
    items.push_back(Item(DrawnItem::kEllipse, l, t, r, b));
  }
  void SetFont(const chart::Font& f) override { m_font = f; }
  void SetTextColour(chart::Colour c) override { m_text = c; }
  void TextOut(int x, int y, const CString& text) override {
    DrawnItem i = Item(DrawnItem::kText, x, y, x, y);
    i.text = text;
    items.push_back(i);
  }

  template <class Pred>
  int Count(Pred pred) const {
    int n = 0;
    for (const DrawnItem& i : items)
      if (pred(i)) ++n;
    return n;
  }

private:
  DrawnItem Item(DrawnItem::Kind k, int x1, int y1, int x2, int y2) const {
    DrawnItem i{k, x1, y1, x2, y2, m_width, m_colour, m_text, CString(), m_font.face, m_font.height};
    return i;
  }
  int m_x = 0, m_y = 0, m_width = 1;
  chart::Colour m_colour = 0, m_text = 0;
  chart::Font m_font;
};
