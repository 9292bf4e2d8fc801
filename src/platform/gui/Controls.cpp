#include "Controls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxcrt.h>

#include "CDialog.h"
#include "Cp932.h"
#include "FitText.h"
#include "Ports.h"
#include "WxSurface.h"
#include "WxText.h"

namespace {

// Window events reach the control object registered on the window (it may change when a
// dialog's member takes over the control).
template <class E>
void Forward(wxWindow* w, E& e) {
  e.Skip();
  if (auto* c = static_cast<CWnd*>(w->GetClientData())) c->OnWindowEvent(e);
}

template <class E, class Tag>
void BindForward(wxWindow* w, const Tag& tag) {
  w->Bind(tag, [w](E& e) { Forward(w, e); });
}

// Resyncs a window from its object after the event that is being handled.
void ResyncLater(wxWindow* w) {
  w->CallAfter([w] {
    if (auto* c = static_cast<CWnd*>(w->GetClientData())) c->Resync();
  });
}

// Characters (as the window counts them) in the first bytes bytes of a CP932 text.
long CharIndex(const CString& text, int bytes) {
  long chars = 0;
  for (size_t i = 0; i < static_cast<size_t>(bytes) && i < text.str().size(); i = cp932::NextChar(text.str(), i)) ++chars;
  return chars;
}

}  // namespace

// --- CStatic ---

platform::Bitmap CStatic::SetBitmap(const platform::Bitmap& picture) {
  platform::Bitmap old = std::move(m_picture);
  m_picture = picture;
  ShowPicture();
  return old;
}

void CStatic::AdoptFrom(CWnd& other) {
  if (auto* s = dynamic_cast<CStatic*>(&other); s && m_picture.width == 0) m_picture = s->m_picture;
  CWnd::AdoptFrom(other);
}

void CStatic::SetWindowText(const char* text) {
  CWnd::SetWindowText(text);
  FitLabel();
}

void CStatic::SyncToWindow() {
  CWnd::SyncToWindow();
  FitLabel();
  ShowPicture();
}

// A label of a width of its own shows what fits of its text, cut with "…"; the whole text is its
// tooltip.
void CStatic::FitLabel() {
  auto* label = dynamic_cast<wxStaticText*>(m_wx);
  if (!label || !label->HasFlag(wxST_NO_AUTORESIZE)) return;
  const CString shown = platform::FitText(m_text, label->GetSize().x, [label](const CString& t) {
    return label->GetTextExtent(gui::ToWx(t)).x;
  });
  if (shown != m_text) {
    label->SetLabel(gui::ToWx(shown));
    label->SetToolTip(gui::ToWx(m_text));
    m_cutTip = true;
  } else if (m_cutTip) {
    label->UnsetToolTip();
    m_cutTip = false;
  }
}

void CStatic::ShowPicture() {
  auto* w = dynamic_cast<wxStaticBitmap*>(m_wx);
  if (!w) return;
  w->SetBitmap(m_picture.IsConsistent() ? wxBitmap(gui::ToImage(m_picture)) : wxNullBitmap);
  if (wxWindow* parent = w->GetParent()) parent->Layout();
}

// --- CEdit ---

void CEdit::SetWindowText(const char* text) {
  m_text = text;
  if (!m_inEvent) SyncToWindow();
  m_selStart = m_selEnd = m_text.GetLength();
  Notify(EN_UPDATE);
  Notify(EN_CHANGE);
}

void CEdit::SetSel(int start, int end, BOOL) {
  const int len = m_text.GetLength();
  if (start < 0) { start = 0; end = 0; }
  m_selStart = start > len ? len : start;
  m_selEnd = (end < 0 || end > len) ? len : end;
  if (m_inEvent || !m_wx) return;
  if (!m_inFocus) return ShowSelection();
  // The window selects on its own as it takes the focus: the selection asked for then comes after.
  m_wx->CallAfter([w = m_wx] {
    if (auto* c = dynamic_cast<CEdit*>(static_cast<CWnd*>(w->GetClientData()))) c->ShowSelection();
  });
}

void CEdit::ShowSelection() {
  if (auto* t = dynamic_cast<wxTextCtrl*>(m_wx)) t->SetSelection(CharIndex(m_text, m_selStart), CharIndex(m_text, m_selEnd));
}

void CEdit::GetSel(int& start, int& end) const {
  start = m_selStart;
  end = m_selEnd;
}

void CEdit::ReplaceSel(const char* text) {
  CString s = m_text.Left(m_selStart) + CString(text) + m_text.Mid(m_selEnd);
  SetWindowText(s);
}

void CEdit::SetLimitText(int chars) {
  m_limit = chars;
  if (auto* t = dynamic_cast<wxTextCtrl*>(m_wx)) t->SetMaxLength(chars > 0 ? chars : 0);
}

void CEdit::SetReadOnly(BOOL readOnly) {
  m_readOnly = readOnly;
  if (auto* t = dynamic_cast<wxTextCtrl*>(m_wx)) t->SetEditable(!readOnly);
}

void CEdit::AdoptFrom(CWnd& other) {
  if (auto* e = dynamic_cast<CEdit*>(&other)) {
    m_selStart = e->m_selStart;
    m_selEnd = e->m_selEnd;
    m_limit = e->m_limit;
    m_readOnly = e->m_readOnly;
    m_numberOnly = e->m_numberOnly;
  }
  CWnd::AdoptFrom(other);
}

void CEdit::SyncToWindow() {
  auto* t = dynamic_cast<wxTextCtrl*>(m_wx);
  if (!t) return CWnd::SyncToWindow();
  const wxString v = gui::ToWx(m_text);
  if (t->GetValue() != v) t->ChangeValue(v);
  t->SetEditable(!m_readOnly);
  if (m_limit > 0) t->SetMaxLength(m_limit);
  t->Enable(m_enabled);
  t->Show(m_visible);
  if (m_rect.Width() > 0) t->SetSize(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height());
  t->SetSelection(CharIndex(m_text, m_selStart), CharIndex(m_text, m_selEnd));
}

void CEdit::BindWindowEvents() {
  BindForward<wxCommandEvent>(m_wx, wxEVT_TEXT);
  BindForward<wxFocusEvent>(m_wx, wxEVT_SET_FOCUS);
  BindForward<wxKeyEvent>(m_wx, wxEVT_CHAR);
}

void CEdit::OnWindowEvent(wxEvent& event) {
  auto* t = dynamic_cast<wxTextCtrl*>(m_wx);
  if (!t) return;
  if (event.GetEventType() == wxEVT_CHAR) {
    const wxChar c = static_cast<wxKeyEvent&>(event).GetUnicodeKey();
    // A letter is no part of a number.
    if (m_numberOnly && c != WXK_NONE && wxIsalpha(c)) event.Skip(false);
    return;
  }
  if (event.GetEventType() == wxEVT_SET_FOCUS) {
    if (auto* dlg = dynamic_cast<CDialog*>(m_parent)) {
      m_inFocus = true;
      if (dlg->FocusedId() != m_id) dlg->SetFocusedControl(this, true);
      m_inFocus = false;
    }
    return;
  }
  bool ok = true;
  const CString typed = gui::FromWx(t->GetValue(), &ok);
  if (!ok) {
    ResyncLater(m_wx);
    AfxMessageBox(gui::kUnstorableCharacterMessage, MB_ICONEXCLAMATION);
    return;
  }
  if (typed == m_text) return;
  m_text = typed;
  long from = 0, to = 0;
  t->GetSelection(&from, &to);
  m_selStart = m_selEnd = m_text.GetLength();
  wxWindow* w = m_wx;
  m_inEvent = true;
  Notify(EN_UPDATE);
  Notify(EN_CHANGE);
  m_inEvent = false;
  // Handlers may have changed the text; the window follows once the event is over.
  ResyncLater(w);
}

// --- CButton ---

void CButton::SetCheck(int state) {
  m_check = state;
  if (auto* c = dynamic_cast<wxCheckBox*>(m_wx)) c->SetValue(state == BST_CHECKED);
  if (auto* r = dynamic_cast<wxRadioButton*>(m_wx)) r->SetValue(state == BST_CHECKED);
}

void CButton::Click() {
  if (!m_enabled) return;
  if (m_kind == check) SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  if (m_kind == radio) {
    if (auto* dlg = dynamic_cast<CDialog*>(m_parent))
      for (int id : dlg->RadioGroup(m_id)) dlg->CheckDlgButton(id, id == m_id ? BST_CHECKED : BST_UNCHECKED);
    SetCheck(BST_CHECKED);
  }
  Notify(BN_CLICKED);
}

void CButton::AdoptFrom(CWnd& other) {
  if (auto* b = dynamic_cast<CButton*>(&other)) {
    m_kind = b->m_kind;
    m_check = b->m_check;
  }
  CWnd::AdoptFrom(other);
}

void CButton::SyncToWindow() {
  CWnd::SyncToWindow();
  SetCheck(m_check);
}

void CButton::BindWindowEvents() {
  BindForward<wxCommandEvent>(m_wx, wxEVT_BUTTON);
  BindForward<wxCommandEvent>(m_wx, wxEVT_CHECKBOX);
  BindForward<wxCommandEvent>(m_wx, wxEVT_RADIOBUTTON);
}

void CButton::OnWindowEvent(wxEvent& event) {
  event.Skip(false);
  if (m_kind == push) return Notify(BN_CLICKED);
  const auto& ce = static_cast<wxCommandEvent&>(event);
  if (m_kind == radio) {
    if (auto* dlg = dynamic_cast<CDialog*>(m_parent))
      for (int id : dlg->RadioGroup(m_id))
        if (id != m_id) dlg->CheckDlgButton(id, BST_UNCHECKED);
  }
  m_check = ce.IsChecked() ? BST_CHECKED : BST_UNCHECKED;
  Notify(BN_CLICKED);
}

// --- list controls ---

CString CListModelCtrl::ItemText(int index) const {
  if (index < 0 || index >= GetCount()) return CString();
  return m_items[index].text;
}

int CListModelCtrl::AddString(const char* text) {
  m_items.push_back(Item{CString(text), 0});
  SyncItems();
  return GetCount() - 1;
}

int CListModelCtrl::InsertString(int index, const char* text) {
  if (index < 0 || index > GetCount()) index = GetCount();
  m_items.insert(m_items.begin() + index, Item{CString(text), 0});
  if (m_sel >= index) ++m_sel;
  SyncItems();
  return index;
}

int CListModelCtrl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return -1;
  m_items.erase(m_items.begin() + index);
  if (m_sel == index) m_sel = -1;
  else if (m_sel > index) --m_sel;
  SyncItems();
  return GetCount();
}

void CListModelCtrl::ResetContent() {
  m_items.clear();
  m_sel = -1;
  SyncItems();
}

int CListModelCtrl::SetCurSel(int index) {
  if (index < -1 || index >= GetCount()) {
    m_sel = -1;
    SyncToWindow();
    return -1;
  }
  m_sel = index;
  if (m_sel >= 0) m_text = m_items[m_sel].text;
  SyncToWindow();
  return m_sel;
}

int CListModelCtrl::FindStringExact(int startAfter, const char* text) const {
  const int n = GetCount();
  for (int k = 1; k <= n; ++k) {
    const int i = (startAfter + k + n) % n;
    if (m_items[i].text.CompareNoCase(text) == 0) return i;
  }
  return -1;
}

int CListModelCtrl::SelectString(int startAfter, const char* text) {
  const int n = GetCount();
  const CString prefix(text);
  for (int k = 1; k <= n; ++k) {
    const int i = (startAfter + k + n) % n;
    if (m_items[i].text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0) return SetCurSel(i);
  }
  return -1;
}

void CListModelCtrl::SetItemData(int index, DWORD_PTR data) {
  if (index >= 0 && index < GetCount()) m_items[index].data = data;
}

DWORD_PTR CListModelCtrl::GetItemData(int index) const {
  return index >= 0 && index < GetCount() ? m_items[index].data : 0;
}

void CListModelCtrl::Choose(int index) {
  SetCurSel(index);
  NotifyPicked();
}

void CListModelCtrl::AdoptFrom(CWnd& other) {
  if (auto* l = dynamic_cast<CListModelCtrl*>(&other)) {
    m_items = l->m_items;
    m_sel = l->m_sel;
  }
  CWnd::AdoptFrom(other);
}

void CListModelCtrl::SetWindowText(const char* text) {
  m_text = text;
  ShowEntryText();
}

void CListModelCtrl::ShowEntryText() {
  auto* cb = dynamic_cast<wxComboBox*>(m_wx);
  if (!cb) return;
  const wxString v = gui::ToWx(m_text);
  if (cb->GetValue() == v) return;
  m_syncing = true;
  cb->ChangeValue(v);
  m_syncing = false;
}

// Refilling the window's list empties an editable combo box's entry; the box keeps its text, as
// the class library's does when items come after the text.
void CListModelCtrl::SyncItems() {
  auto* c = dynamic_cast<wxItemContainer*>(m_wx);
  if (!c) return;
  wxArrayString items;
  for (const auto& it : m_items) items.Add(gui::ToWx(it.text));
  m_syncing = true;
  c->Set(items);
  if (m_sel >= 0) c->SetSelection(m_sel);
  m_syncing = false;
  ShowEntryText();
}

void CListModelCtrl::SyncToWindow() {
  if (!m_wx) return;
  auto* c = dynamic_cast<wxItemContainer*>(m_wx);
  if (c && c->GetCount() != m_items.size()) SyncItems();
  m_syncing = true;
  if (c) c->SetSelection(m_sel >= 0 ? m_sel : wxNOT_FOUND);
  m_syncing = false;
  ShowEntryText();
  m_wx->Enable(m_enabled);
  m_wx->Show(m_visible);
}

void CListModelCtrl::BindWindowEvents() {
  BindForward<wxCommandEvent>(m_wx, wxEVT_CHOICE);
  BindForward<wxCommandEvent>(m_wx, wxEVT_COMBOBOX);
  BindForward<wxCommandEvent>(m_wx, wxEVT_LISTBOX);
  BindForward<wxCommandEvent>(m_wx, wxEVT_LISTBOX_DCLICK);
  if (dynamic_cast<wxComboBox*>(m_wx)) BindForward<wxCommandEvent>(m_wx, wxEVT_TEXT);
}

void CListModelCtrl::OnWindowEvent(wxEvent& event) {
  const auto type = event.GetEventType();
  if (type == wxEVT_TEXT) {
    if (m_syncing) return;
    bool ok = true;
    const CString typed = gui::FromWx(static_cast<wxComboBox*>(m_wx)->GetValue(), &ok);
    if (!ok) {
      ResyncLater(m_wx);
      AfxMessageBox(gui::kUnstorableCharacterMessage, MB_ICONEXCLAMATION);
      return;
    }
    if (typed == m_text) return;
    m_text = typed;
    return Notify(CBN_EDITCHANGE);
  }
  if (type == wxEVT_LISTBOX_DCLICK) return Notify(LBN_DBLCLK);
  m_sel = static_cast<wxCommandEvent&>(event).GetSelection();
  if (m_sel >= 0 && m_sel < GetCount()) m_text = m_items[m_sel].text;
  NotifyPicked();
}

// --- CProgressCtrl ---

void CProgressCtrl::SetRange32(int lower, int upper) {
  m_lower = lower;
  m_upper = upper;
  SyncToWindow();
}

int CProgressCtrl::SetPos(int pos) {
  const int old = m_pos;
  m_pos = pos < m_lower ? m_lower : pos > m_upper ? m_upper : pos;
  SyncToWindow();
  return old;
}

void CProgressCtrl::AdoptFrom(CWnd& other) {
  if (auto* p = dynamic_cast<CProgressCtrl*>(&other)) {
    m_lower = p->m_lower;
    m_upper = p->m_upper;
    m_pos = p->m_pos;
    m_step = p->m_step;
  }
  CWnd::AdoptFrom(other);
}

void CProgressCtrl::SyncToWindow() {
  auto* g = dynamic_cast<wxGauge*>(m_wx);
  if (!g) return;
  g->SetRange(m_upper > m_lower ? m_upper - m_lower : 1);
  g->SetValue(m_pos - m_lower);
  g->Enable(m_enabled);
  g->Show(m_visible);
}

// --- CToolTipCtrl ---

BOOL CToolTipCtrl::AddTool(CWnd* tool, const char* text) {
  if (!tool) return FALSE;
  for (auto& t : m_tools)
    if (t.wnd == tool) {
      t.text = text;
      Apply(t);
      return TRUE;
    }
  m_tools.push_back(Tool{tool, CString(text)});
  Apply(m_tools.back());
  return TRUE;
}

void CToolTipCtrl::Activate(BOOL active) {
  m_active = active;
  for (const auto& t : m_tools) Apply(t);
}

CString CToolTipCtrl::GetToolText(const CWnd* tool) const {
  for (const auto& t : m_tools)
    if (t.wnd == tool) return t.text;
  return CString();
}

void CToolTipCtrl::Apply(const Tool& t) const {
  if (wxWindow* w = t.wnd->GetWx()) w->SetToolTip(m_active ? gui::ToWx(t.text) : wxString());
}
