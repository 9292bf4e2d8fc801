#include "DialogLayout.h"

#include <memory>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "BitmapButton.h"
#include "ControlIds.h"
#include "FlexGridView.h"
#include "ListCtrl.h"
#include "WxSurface.h"
#include "WxText.h"

CDialogLayout::CDialogLayout(CDialog& dlg, wxWindow* window) : m_dlg(dlg), m_window(window) {
  if (m_window) Push(new wxBoxSizer(wxVERTICAL));
}

CDialogLayout::~CDialogLayout() = default;

template <class T>
T& CDialogLayout::Declare(int id) {
  T& c = m_dlg.DeclareControl<T>(id);
  return c;
}

int CDialogLayout::CharWidth() const { return m_window ? m_window->GetCharWidth() : 8; }

void CDialogLayout::Push(wxSizer* s) {
  m_stack.push_back(s);
  m_groupBoxes.push_back(nullptr);
}

void CDialogLayout::Add(wxWindow* w, int proportion, bool expand, bool top) {
  // Vertical alignment means something only across a row (wxWidgets refuses it in a column and
  // with wxEXPAND). A table stands at the top of its row, level with what stands beside it.
  auto* box = dynamic_cast<wxBoxSizer*>(m_stack.back());
  const bool column = box && box->GetOrientation() == wxVERTICAL;
  const int align = expand ? wxEXPAND : column ? 0 : top ? wxALIGN_TOP : wxALIGN_CENTER_VERTICAL;
  m_stack.back()->Add(w, proportion, wxALL | align, 3);
}

void CDialogLayout::Caption(const char* text) { m_dlg.SetWindowText(text); }

void CDialogLayout::BeginRow() {
  if (m_window) Push(new wxBoxSizer(wxHORIZONTAL));
}

void CDialogLayout::BeginColumn() {
  if (m_window) Push(new wxBoxSizer(wxVERTICAL));
}

void CDialogLayout::BeginGroup(const char* caption) {
  if (!m_window) return;
  auto* box = new wxStaticBoxSizer(wxVERTICAL, m_window, gui::ToWx(caption));
  Push(box);
}

void CDialogLayout::BeginForm(int columns) {
  if (!m_window) return;
  auto* grid = new wxFlexGridSizer(columns, 2, 6);
  Push(grid);
}

void CDialogLayout::End() {
  if (!m_window || m_stack.size() < 2) return;
  wxSizer* s = m_stack.back();
  m_stack.pop_back();
  m_groupBoxes.pop_back();
  m_stack.back()->Add(s, 0, wxALL | wxEXPAND, 3);
}

CStatic& CDialogLayout::Text(int id, const char* text, int widthChars) {
  CStatic* c = nullptr;
  if (id > 0) {
    c = &Declare<CStatic>(id);
    c->SetWindowText(text);
  }
  if (m_window) {
    // A text set later in a place of its own width keeps that width: what does not fit is cut
    // with an ellipsis (CStatic) rather than run into its neighbour. The toolkit draws the label
    // a little narrower than the window it reports, so it ellipsizes too, never wrapping the end
    // out of sight.
    const bool fixed = widthChars > 0 && id > 0;
    auto* w = new wxStaticText(m_window, gui::ToWxId(id), gui::ToWx(text), wxDefaultPosition,
                               widthChars > 0 ? wxSize(widthChars * CharWidth(), -1) : wxDefaultSize,
                               fixed ? wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END : 0);
    Add(w);
    if (c) c->Attach(w);
  }
  static CStatic unnamed;  // texts without an id are never addressed
  return c ? *c : unnamed;
}

void CDialogLayout::Label(const char* text) { Text(-1, text); }

CStatic& CDialogLayout::Picture(int id, const platform::Bitmap& image) {
  CStatic& c = Declare<CStatic>(id);
  if (c.GetBitmap().width == 0) c.SetBitmap(image);
  if (m_window) {
    const platform::Bitmap& shown = c.GetBitmap();
    auto* w = new wxStaticBitmap(m_window, gui::ToWxId(id),
                                 shown.IsConsistent() ? wxBitmap(gui::ToImage(shown)) : wxNullBitmap);
    Add(w);
    c.Attach(w);
  }
  return c;
}

CEdit& CDialogLayout::Edit(int id, int widthChars) {
  CEdit& c = Declare<CEdit>(id);
  if (m_window) {
    auto* w = new wxTextCtrl(m_window, gui::ToWxId(id), wxString(), wxDefaultPosition,
                             wxSize(widthChars * CharWidth() + 12, -1));
    // Room for as many digits as the box is wide in characters, measured, inside the box's own
    // frame and padding (which the theme decides): a number of that length shows whole.
    const int digits = w->GetTextExtent(wxString('0', static_cast<size_t>(std::max(widthChars, 1)))).x;
    const int fitted = w->GetSizeFromTextSize(digits).x;
    if (fitted > w->GetSize().x) w->SetInitialSize(wxSize(fitted, -1));
    Add(w);
    c.Attach(w);
  }
  return c;
}

CEdit& CDialogLayout::OverlayEdit(int id) {
  CEdit& c = Declare<CEdit>(id);
  if (m_window) {
    auto* w = new wxTextCtrl(m_window, gui::ToWxId(id), wxString(), wxDefaultPosition,
                             wxDefaultSize, wxBORDER_SIMPLE);
    m_overlays.push_back(w);
    c.Attach(w);
  }
  return c;
}

CButton& CDialogLayout::Button(int id, const char* text) {
  CButton& c = Declare<CButton>(id);
  c.SetKind(CButton::push);
  c.SetWindowText(text);
  if (m_window) {
    auto* w = new wxButton(m_window, gui::ToWxId(id), gui::ToWx(text));
    Add(w);
    c.Attach(w);
    if (id == m_dlg.GetDefID()) w->SetDefault();
  }
  return c;
}

CBitmapButton& CDialogLayout::BitmapButton(int id, CBitmapButton& button, const char* text) {
  m_dlg.BindControl(id, button);
  button.SetKind(CButton::push);
  button.SetWindowText(text);
  if (m_window) {
    const CSize size = button.GetPictureSize();
    auto* w = new wxBitmapButton(m_window, gui::ToWxId(id), wxBitmap(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1)),
                                 wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    Add(w);
    button.Attach(w);
    if (id == m_dlg.GetDefID()) w->SetDefault();
  }
  return button;
}

CButton& CDialogLayout::Check(int id, const char* text) {
  CButton& c = Declare<CButton>(id);
  c.SetKind(CButton::check);
  c.SetWindowText(text);
  if (m_window) {
    auto* w = new wxCheckBox(m_window, gui::ToWxId(id), gui::ToWx(text));
    Add(w);
    c.Attach(w);
  }
  return c;
}

CButton& CDialogLayout::Radio(int id, const char* text, bool groupStart) {
  CButton& c = Declare<CButton>(id);
  c.SetKind(CButton::radio);
  c.SetWindowText(text);
  m_dlg.NoteRadio(id, groupStart);
  if (m_window) {
    auto* w = new wxRadioButton(m_window, gui::ToWxId(id), gui::ToWx(text), wxDefaultPosition,
                                wxDefaultSize, groupStart ? wxRB_GROUP : 0);
    Add(w);
    c.Attach(w);
  }
  return c;
}

CComboBox& CDialogLayout::Combo(int id, int widthChars, bool editable) {
  CComboBox& c = Declare<CComboBox>(id);
  c.SetEditable(editable);
  if (m_refill) c.ResetContent();
  if (m_window) {
    const wxSize size(widthChars * CharWidth() + 40, -1);
    wxWindow* w = editable ? static_cast<wxWindow*>(new wxComboBox(m_window, gui::ToWxId(id), wxString(), wxDefaultPosition, size))
                           : static_cast<wxWindow*>(new wxChoice(m_window, gui::ToWxId(id), wxDefaultPosition, size));
    Add(w);
    c.Attach(w);
  }
  return c;
}

namespace {

// The window system's rows are taller than a line of text and known only once the list is on the
// screen: the list then grows until the lines asked for fit without scrolling.
void KeepLinesShown(wxListBox* list, int lines) {
  auto grown = std::make_shared<bool>(false);
  auto fit = [list, lines, grown] {
    if (*grown || list->GetCount() < 2) return;
    const int client = list->GetClientSize().y;
    // A row's height: where the second item begins.
    int row = 0;
    for (int y = 1; y < client && row == 0; ++y)
      if (list->HitTest(wxPoint(2, y)) == 1) row = y;
    if (row <= 0) return;
    *grown = true;
    const int missing = lines * row - client;
    if (missing <= 0) return;
    list->SetMinSize(wxSize(list->GetMinSize().x, list->GetSize().y + missing));
    wxGetTopLevelParent(list)->Fit();
  };
  list->Bind(wxEVT_SIZE, [list, fit](wxSizeEvent& e) {
    e.Skip();
    list->CallAfter(fit);
  });
}

}  // namespace

CListBox& CDialogLayout::List(int id, int widthChars, int lines) {
  CListBox& c = Declare<CListBox>(id);
  if (m_refill) c.ResetContent();
  if (m_window) {
    auto* w = new wxListBox(m_window, gui::ToWxId(id), wxDefaultPosition,
                            wxSize(widthChars * CharWidth() + 12, lines * m_window->GetCharHeight() + 8));
    Add(w);
    c.Attach(w);
    KeepLinesShown(w, lines);
  }
  return c;
}

CProgressCtrl& CDialogLayout::Progress(int id, int widthChars) {
  CProgressCtrl& c = Declare<CProgressCtrl>(id);
  if (m_window) {
    auto* w = new wxGauge(m_window, gui::ToWxId(id), 100, wxDefaultPosition,
                          wxSize(widthChars * CharWidth(), -1));
    Add(w, 1);
    c.Attach(w);
  }
  return c;
}

CMSFlexGrid& CDialogLayout::Grid(int id, int width, int height) {
  CMSFlexGrid& c = Declare<CMSFlexGrid>(id);
  if (m_window) {
    auto* w = new FlexGridView(m_window, gui::ToWxId(id), wxSize(width, height));
    Add(w, 0, false, true);
    c.SetView(w);
    c.Attach(w);
  }
  return c;
}

CListCtrl& CDialogLayout::ListControl(int id, int width, int height, DWORD style) {
  CListCtrl& c = Declare<CListCtrl>(id);
  c.SetStyle(style);
  if (m_window) {
    auto* w = new wxListCtrl(m_window, gui::ToWxId(id), wxDefaultPosition, wxSize(width, height),
                             wxLC_REPORT | wxLC_SINGLE_SEL);
    // The list fills its row or column across, leaving no band beside it.
    Add(w, 1, true);
    c.Attach(w);
  }
  return c;
}

void CDialogLayout::Space(int pixels) {
  if (m_window) m_stack.back()->AddSpacer(pixels);
}

void CDialogLayout::Stretch() {
  if (m_window) m_stack.back()->AddStretchSpacer();
}

void CDialogLayout::OkCancel(const char* okText, const char* cancelText) {
  BeginRow();
  Stretch();
  Button(IDOK, okText);
  Button(IDCANCEL, cancelText);
  End();
}

void CDialogLayout::Finish() {
  if (!m_window) return;
  while (m_stack.size() > 1) End();
  m_window->SetSizerAndFit(m_stack.front());
  // Overlays lie above the controls laid out before them.
  for (wxWindow* w : m_overlays) w->Raise();
}
