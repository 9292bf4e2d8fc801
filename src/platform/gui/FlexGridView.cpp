#include "FlexGridView.h"

#include <wx/dcscreen.h>

#include "FitText.h"
#include "GuiFonts.h"
#include "WxText.h"

namespace {

// A cell's text that is wider than its cell is cut with "…", as the printed pages cut names.
class FittedTextRenderer : public wxGridCellStringRenderer {
public:
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override {
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    const wxRect inner = rect.Deflate(FlexGridView::kTextMargin, 0);
    int horizontal = wxALIGN_LEFT, vertical = wxALIGN_CENTRE;
    attr.GetAlignment(&horizontal, &vertical);
    grid.DrawTextRectangle(dc, static_cast<FlexGridView&>(grid).ShownText(dc, row, col, inner.width), inner,
                           horizontal, vertical);
  }
  wxGridCellRenderer* Clone() const override { return new FittedTextRenderer; }
};

class FlexGridTable : public wxGridTableBase {
public:
  explicit FlexGridTable(FlexGridView& view) : m_view(view) {}
  int GetNumberRows() override { return m_rows; }
  int GetNumberCols() override { return m_cols; }
  wxString GetValue(int row, int col) override {
    CMSFlexGrid* m = m_view.Model();
    return m ? gui::ToWx(m->GetTextMatrix(row, col)) : wxString();
  }
  void SetValue(int, int, const wxString&) override {}
  bool CanHaveAttributes() override { return true; }
  wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override {
    CMSFlexGrid* m = m_view.Model();
    auto* attr = new wxGridCellAttr;
    attr->SetReadOnly(true);
    attr->SetRenderer(new FittedTextRenderer);
    if (!m) return attr;
    const COLORREF c = m->CellBackColorAt(row, col);
    attr->SetBackgroundColour(wxColour(GetRValue(c), GetGValue(c), GetBValue(c)));
    switch (m->CellAlignmentAt(row, col)) {
      case flexAlignCenterCenter: attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE); break;
      case flexAlignRightTop: attr->SetAlignment(wxALIGN_RIGHT, wxALIGN_TOP); break;
      case flexAlignLeftTop: attr->SetAlignment(wxALIGN_LEFT, wxALIGN_TOP); break;
      default: attr->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTRE); break;
    }
    return attr;
  }
  // Tells the grid how the size changed.
  void Resize(int rows, int cols) {
    Notify(rows - m_rows, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, wxGRIDTABLE_NOTIFY_ROWS_DELETED, m_rows, rows);
    Notify(cols - m_cols, wxGRIDTABLE_NOTIFY_COLS_APPENDED, wxGRIDTABLE_NOTIFY_COLS_DELETED, m_cols, cols);
  }

private:
  void Notify(int delta, int appended, int deleted, int& current, int wanted) {
    if (delta == 0 || !GetView()) {
      current = wanted;
      return;
    }
    const int old = current;
    current = wanted;
    if (delta > 0) {
      wxGridTableMessage msg(this, appended, delta);
      GetView()->ProcessTableMessage(msg);
    } else {
      wxGridTableMessage msg(this, deleted, wanted, old - wanted);
      GetView()->ProcessTableMessage(msg);
    }
  }
  FlexGridView& m_view;
  int m_rows = 0, m_cols = 0;
};

}  // namespace

FlexGridView::FlexGridView(wxWindow* parent, int id, const wxSize& size)
    : wxGrid(parent, id, wxDefaultPosition, size, wxWANTS_CHARS | wxBORDER_SUNKEN) {
  m_ppi = wxScreenDC().GetPPI();
  if (m_ppi.x <= 0 || m_ppi.y <= 0) m_ppi = wxSize(96, 96);
  m_table = new FlexGridTable(*this);
  SetTable(m_table, true);
  SetRowLabelSize(0);
  SetColLabelSize(0);
  EnableEditing(false);
  EnableDragGridSize(false);
  SetCellHighlightPenWidth(0);
  SetCellHighlightROPenWidth(0);
  SetDefaultCellFont(gui::DialogFont());
  SetGridLineColour(wxColour(128, 128, 128));
  Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& e) { OnCell(e, flexLeftButton, false); });
  Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [this](wxGridEvent& e) { OnCell(e, flexRightButton, false); });
  Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& e) { OnCell(e, flexLeftButton, true); });
  Bind(wxEVT_GRID_SELECT_CELL, [](wxGridEvent& e) { e.Veto(); });
  auto scrolled = [this](wxEvent& e) {
    e.Skip();
    CallAfter([this] { OnScrolled(); });
  };
  for (auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                    wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                    wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, [scrolled](wxScrollWinEvent& e) { scrolled(e); });
  GetGridWindow()->Bind(wxEVT_MOUSEWHEEL, [scrolled](wxMouseEvent& e) { scrolled(e); });
}

FlexGridView::~FlexGridView() {
  if (CMSFlexGrid* m = Model()) m->SetView(nullptr);
}

int FlexGridView::Px(long twips, bool vertical) const {
  return static_cast<int>(twips * (vertical ? m_ppi.y : m_ppi.x) / 1440);
}

wxString FlexGridView::ShownText(wxDC& dc, int row, int col, int width) {
  CMSFlexGrid* m = Model();
  if (!m) return wxString();
  return gui::ToWx(platform::FitText(m->GetTextMatrix(row, col), width, [&dc](const CString& t) {
    return dc.GetTextExtent(gui::ToWx(t)).x;
  }));
}

void FlexGridView::GridChanged() {
  if (m_pending) return;
  m_pending = true;
  CallAfter([this] { SyncNow(); });
}

void FlexGridView::TopRowChanged() {
  CallAfter([this] {
    SyncNow();
    ScrollToTopRow();
  });
}

void FlexGridView::SyncNow() {
  m_pending = false;
  CMSFlexGrid* m = Model();
  if (!m) return;
  BeginBatch();
  static_cast<FlexGridTable*>(m_table)->Resize(m->GetRows(), m->GetCols());
  for (long r = 0; r < m->GetRows(); ++r) SetRowSize(r, Px(m->GetRowHeight(r), true));
  for (long c = 0; c < m->GetCols(); ++c) SetColSize(c, Px(m->GetColWidth(c), false));
  if (m->GetRows() > 0) SetScrollLineY(Px(m->GetRowHeight(m->GetRows() - 1), true));
  EndBatch();
  // Freezing lays out the grid's windows, which a batch would hold back.
  if (GetNumberFrozenRows() != m->GetFixedRows() || GetNumberFrozenCols() != m->GetFixedCols()) {
    FreezeTo(0, 0);
    if (m->GetFixedRows() < m->GetRows() && m->GetFixedCols() < m->GetCols())
      FreezeTo(m->GetFixedRows(), m->GetFixedCols());
    SendSizeEvent();
  }
  ForceRefresh();
}

void FlexGridView::ScrollToTopRow() {
  CMSFlexGrid* m = Model();
  if (!m) return;
  long pixels = 0;
  for (long r = m->GetFixedRows(); r < m->GetTopRow(); ++r) pixels += Px(m->GetRowHeight(r), true);
  int ux = 0, uy = 0;
  GetScrollPixelsPerUnit(&ux, &uy);
  int vx = 0, vy = 0;
  GetViewStart(&vx, &vy);
  if (uy > 0) Scroll(vx, static_cast<int>(pixels / uy));
}

void FlexGridView::OnScrolled() {
  CMSFlexGrid* m = Model();
  if (!m) return;
  int ux = 0, uy = 0, vx = 0, vy = 0;
  GetScrollPixelsPerUnit(&ux, &uy);
  GetViewStart(&vx, &vy);
  const long pixels = static_cast<long>(vy) * uy;
  long row = m->GetFixedRows(), sum = 0;
  while (row < m->GetRows() - 1 && sum + Px(m->GetRowHeight(row), true) / 2 <= pixels) {
    sum += Px(m->GetRowHeight(row), true);
    ++row;
  }
  if (row != m->GetTopRow()) m->ScrollTo(row);
}

void FlexGridView::OnCell(wxGridEvent& e, short button, bool dbl) {
  CMSFlexGrid* m = Model();
  if (!m) return;
  const short shift = e.ShiftDown() ? flexShiftMask : 0;
  if (dbl) return m->DblClickAt(e.GetRow(), e.GetCol());
  m->MouseDownAt(e.GetRow(), e.GetCol(), button, shift);
  if (button == flexLeftButton) m->ClickAt(e.GetRow(), e.GetCol());
}
