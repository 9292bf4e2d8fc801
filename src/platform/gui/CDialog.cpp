#include "CDialog.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>

#include <cstdio>
#include <cstdlib>

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogPlacement.h"
#include "DialogLayout.h"
#include "FileErrorMessage.h"
#include "GuiFonts.h"
#include "HelpViewer.h"
#include "KeyCodes.h"
#include "TipsAside.h"
#include "WxText.h"

namespace {
CDialog::ModalRunner& Runner() {
  static CDialog::ModalRunner runner;
  return runner;
}
}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {
  m_visible = FALSE;
}

CDialog::~CDialog() {
  // Controls bound with DDX_Control are members of the derived dialog: they are gone by now and
  // have detached themselves, so only the controls this dialog owns are still there to release.
  for (auto it = m_controls.begin(); it != m_controls.end();) {
    bool owned = std::any_of(m_owned.begin(), m_owned.end(),
                             [&](const std::unique_ptr<CWnd>& o) { return o.get() == it->second; });
    it = owned ? std::next(it) : m_controls.erase(it);
  }
  ReleaseWindow();
  for (auto& [id, ctrl] : m_controls) ctrl->Detach();
}

CDialog::ModalRunner CDialog::SetModalRunner(ModalRunner runner) {
  ModalRunner old = Runner();
  Runner() = std::move(runner);
  return old;
}

void CDialog::KindMismatch(int id) {
  std::fprintf(stderr, "control %d is declared with another kind than it is used as\n", id);
  std::abort();
}

void CDialog::Register(int id, CWnd& ctrl) {
  ctrl.SetOwner(this, id);
  if (!m_controls.count(id)) m_tabOrder.push_back(id);
  m_controls[id] = &ctrl;
}

// What takes the keyboard first when the dialog leaves it to the system: the first box in the
// order of the layout that can be typed into (an edit that is not read-only, an editable combo
// box), as the tab order of a dialog template goes.
CWnd* CDialog::FirstTypingControl() const {
  for (int id : m_tabOrder) {
    CWnd* c = FindControl(id);
    if (!c || !c->IsWindowEnabled() || !c->IsWindowVisible()) continue;
    if (auto* e = dynamic_cast<CEdit*>(c); e && !e->IsReadOnly()) return c;
    if (auto* cb = dynamic_cast<CComboBox*>(c); cb && cb->IsEditable()) return c;
  }
  return nullptr;
}

CWnd* CDialog::FindControl(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

void CDialog::EnsureControls() {
  if (m_controlsBuilt) return;
  m_controlsBuilt = true;
  CDialogLayout layout(*this, nullptr);
  BuildControls(layout);
}

void CDialog::BuildControls(CDialogLayout& layout) { layout.OkCancel(); }

void CDialog::BindControl(int id, CWnd& ctrl) {
  EnsureControls();
  CWnd* old = FindControl(id);
  if (old == &ctrl) return;
  if (old) ctrl.AdoptFrom(*old);
  Register(id, ctrl);
}

void CDialog::NoteRadio(int id, bool groupStart) {
  for (const auto& r : m_radios)
    if (r.first == id) return;
  m_radios.emplace_back(id, groupStart || m_radios.empty());
}

std::vector<int> CDialog::RadioGroup(int anyId) const {
  std::vector<int> group;
  bool found = false;
  for (const auto& [id, start] : m_radios) {
    if (start) {
      if (found) break;
      group.clear();
    }
    group.push_back(id);
    if (id == anyId) found = true;
  }
  return found ? group : std::vector<int>();
}

CWnd* CDialog::GetDlgItem(int id) {
  EnsureControls();
  return FindControl(id);
}

void CDialog::SetDlgItemText(int id, const char* text) {
  if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text);
}

int CDialog::GetDlgItemText(int id, CString& text) {
  CWnd* w = GetDlgItem(id);
  text = w ? w->GetWindowText() : CString();
  return text.GetLength();
}

CString CDialog::GetDlgItemText(int id) {
  CString t;
  GetDlgItemText(id, t);
  return t;
}

UINT CDialog::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) {
  CString t = GetDlgItemText(id);
  t.Trim();
  char* end = nullptr;
  long v = isSigned ? std::strtol(t, &end, 10) : static_cast<long>(std::strtoul(t, &end, 10));
  const bool ok = !t.IsEmpty() && end && *end == '\0';
  if (translated) *translated = ok;
  return ok ? static_cast<UINT>(v) : 0;
}

void CDialog::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString t;
  if (isSigned) t.Format("%d", static_cast<int>(value));
  else t.Format("%u", value);
  SetDlgItemText(id, t);
}

void CDialog::CheckDlgButton(int id, UINT check) {
  if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id))) b->SetCheck(static_cast<int>(check));
}

UINT CDialog::IsDlgButtonChecked(int id) {
  auto* b = dynamic_cast<CButton*>(GetDlgItem(id));
  return b ? static_cast<UINT>(b->GetCheck()) : 0;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  return 0;
}

void CDialog::GotoDlgCtrl(CWnd* ctrl) {
  if (!ctrl) return;
  ctrl->SetFocus();
  if (auto* e = dynamic_cast<CEdit*>(ctrl)) e->SetSel(0, -1);
  if (auto* cb = dynamic_cast<wxComboBox*>(ctrl->GetWx())) cb->SelectAll();
}

CWnd* CDialog::GetFocus() { return m_focusId ? FindControl(m_focusId) : nullptr; }

void CDialog::SetFocusedControl(CWnd* ctrl, bool notify) {
  const int id = ctrl ? ctrl->GetDlgCtrlID() : 0;
  if (id == m_focusId) return;
  const int old = m_focusId;
  m_focusId = id;
  ForgetTypingStart(id);
  if (!notify) return;
  if (dynamic_cast<CEdit*>(FindControl(old))) SendCommand(old, EN_KILLFOCUS);
  if (dynamic_cast<CEdit*>(ctrl)) SendCommand(id, EN_SETFOCUS);
}

void CDialog::SetWindowText(const char* text) {
  m_text = text;
  if (m_dialog) m_dialog->SetTitle(gui::ToWx(m_text));
}

wxDialog* CDialog::GetWxDialog() const { return m_dialog; }

// --- data exchange and the standard steps ---

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  EnsureControls();
  CDataExchange dx(this, saveAndValidate);
  dx.m_bQuiet = m_typing && saveAndValidate;
  try {
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  // Every box taken: what each holds now is where the next typing begins.
  if (saveAndValidate && !dx.m_bQuiet) m_typingStart.clear();
  return TRUE;
}

void CDialog::NoteTypingStart(int id, const std::function<void(bool box)>& restore) {
  m_typingStart.emplace(id, restore);
}

std::function<void(bool box)> CDialog::TypingStart(int id) const {
  const auto found = m_typingStart.find(id);
  return found == m_typingStart.end() ? nullptr : found->second;
}

BOOL CDialog::RunExchange(CDataExchange& dx) {
  EnsureControls();
  try {
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  m_modalResult = result;
  m_ended = true;
  if (!m_dialog) return;
  if (m_dialog->IsModal()) m_dialog->EndModal(result);
  else ShowWindow(SW_HIDE);
}

BOOL CDialog::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CDialog::OnHelpInfo(HELPINFO* info) {
  if (m_helpPath.IsEmpty()) return FALSE;
  return gui::HandleHelpRequest(info, m_helpPath);
}

// --- notifications and keys ---

void CDialog::OnCommand(int id, UINT code, std::function<void()> handler) {
  m_handlers[{id, code}] = std::move(handler);
}

void CDialog::SendCommand(int id, UINT code) {
  auto it = m_handlers.find({id, code});
  if (it != m_handlers.end()) {
    auto handler = it->second;  // the handler may replace itself
    return platform::RunHandler(handler);
  }
  if (code != BN_CLICKED) return;
  if (id == IDOK) platform::RunHandler([this] { OnOK(); });
  else if (id == IDCANCEL) platform::RunHandler([this] { OnCancel(); });
}

void CDialog::ClickButton(int id) {
  if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id))) return b->Click();
  SendCommand(id, BN_CLICKED);
}

BOOL CDialog::SendKey(UINT vk, int ctrlId) {
  MSG msg;
  msg.message = WM_KEYDOWN;
  msg.wParam = vk;
  msg.ctrlId = ctrlId ? ctrlId : m_focusId;
  if (PreTranslateMessage(&msg)) return TRUE;
  if (vk == VK_F1) {
    HELPINFO info;
    info.iCtrlId = msg.ctrlId;
    OnHelpInfo(&info);
    return TRUE;
  }
  if (vk == VK_RETURN) {
    auto* focused = dynamic_cast<CButton*>(GetFocus());
    if (focused && focused->GetKind() == CButton::push) focused->Click();
    else ClickButton(m_defId);
    return TRUE;
  }
  if (vk == VK_ESCAPE) {
    SendCommand(IDCANCEL, BN_CLICKED);
    return TRUE;
  }
  return FALSE;
}

// --- the window ---

// Connects the wxWidgets dialog's own events to the object.
class DialogWindowBridge {
public:
  static void Bind(CDialog& dlg) {
    wxDialog* w = dlg.m_dialog;
    w->Bind(wxEVT_CHAR_HOOK, [&dlg](wxKeyEvent& e) { OnKey(dlg, e); });
    w->Bind(wxEVT_CLOSE_WINDOW, [&dlg](wxCloseEvent&) { dlg.SendCommand(IDCANCEL, BN_CLICKED); });
    // Buttons without an object of their own (none) still reach the dialog.
    w->Bind(wxEVT_BUTTON, [&dlg](wxCommandEvent& e) {
      if (!dlg.FindControl(gui::FromWxId(e.GetId()))) dlg.SendCommand(gui::FromWxId(e.GetId()), BN_CLICKED);
    });
  }

  static void OnKey(CDialog& dlg, wxKeyEvent& e) {
    const UINT vk = gui::VirtualKeyOf(e.GetKeyCode());
    // Ctrl+Home and Ctrl+End go to a dialog's grid; other keys with Ctrl are the controls' own.
    const bool lineKey = vk == VK_HOME || vk == VK_END;
    if (vk == 0 || e.AltDown() || (e.ControlDown() && !lineKey)) return e.Skip();
    if (vk == VK_RETURN || vk == VK_SPACE) {
      // A focused push button takes Enter and Space itself.
      auto* focused = dynamic_cast<CButton*>(dlg.GetFocus());
      wxWindow* fw = wxWindow::FindFocus();
      if (dynamic_cast<wxButton*>(fw) || (focused && focused->GetKind() != CButton::push)) {
        MSG msg{WM_KEYDOWN, vk, 0, dlg.m_focusId};
        if (!dlg.PreTranslateMessage(&msg)) e.Skip();
        return;
      }
      if (vk == VK_SPACE) return e.Skip();
    }
    if (vk == VK_TAB || vk == VK_BACK || vk == VK_DELETE || lineKey) {
      MSG msg{WM_KEYDOWN, vk, 0, dlg.m_focusId, e.ControlDown()};
      if (!dlg.PreTranslateMessage(&msg)) e.Skip();
      return;
    }
    if (!dlg.SendKey(vk)) e.Skip();
  }
};

bool CDialog::BuildWindow(bool) {
  if (!wxTheApp) return false;
  wxWindow* parent = m_parentWnd && m_parentWnd->GetWx() ? m_parentWnd->GetWx() : wxTheApp->GetTopWindow();
  m_dialog = new wxDialog(parent, wxID_ANY, gui::ToWx(m_text), wxDefaultPosition, wxDefaultSize,
                          HasCaption() ? wxDEFAULT_DIALOG_STYLE : wxBORDER_SIMPLE);
  m_dialog->SetFont(gui::DialogFont());
  m_wx = m_dialog;
  m_dialog->SetClientData(this);
  // A parent destroyed first (a modeless dialog of a closing main window) takes the dialog's
  // window with it; the object then has none.
  m_dialog->Bind(wxEVT_DESTROY, [this, dlg = m_dialog](wxWindowDestroyEvent& e) {
    e.Skip();
    if (e.GetEventObject() != dlg || dlg->GetClientData() != this) return;
    dlg->SetClientData(nullptr);
    m_dialog = nullptr;
    m_wx = nullptr;
    m_visible = FALSE;
  });
  CDialogLayout layout(*this, m_dialog);
  if (m_controlsBuilt) layout.RefillLists();
  m_controlsBuilt = true;
  BuildControls(layout);
  layout.Finish();
  m_dialog->SetTitle(gui::ToWx(m_text));
  if (CWnd* ok = FindControl(m_defId))
    if (auto* b = dynamic_cast<wxButton*>(ok->GetWx())) b->SetDefault();
  DialogWindowBridge::Bind(*this);
  m_dialog->CentreOnParent();
  return true;
}

void CDialog::ReleaseWindow() {
  if (!m_dialog) return;
  for (auto& [id, ctrl] : m_controls) ctrl->Detach();
  m_dialog->SetClientData(nullptr);
  m_dialog->Destroy();
  m_dialog = nullptr;
  m_wx = nullptr;
  m_visible = FALSE;
}

INT_PTR CDialog::DoModal() {
  m_ended = false;
  m_modalResult = 0;
  if (Runner()) return Runner()(*this);
  return RunWindowModal();
}

INT_PTR CDialog::RunWindowModal() {
  if (!wxTheApp || !BuildWindow(true)) return -1;
  const wxSize built = m_dialog->GetSize();
  const BOOL defaultFocus = OnInitDialog();
  if (defaultFocus && !m_focusId) GotoDlgCtrl(FirstTypingControl());
  if (!m_ended) {
    if (m_dialog->GetSize() != built) gui::PlaceGrownDialog(m_dialog);
    const gui::TipsAside aside(m_dialog);
    // The dialog opened takes the keyboard, wherever the pointer rests: without it the first
    // keys may go to the window under the pointer.
    m_dialog->Bind(wxEVT_SHOW, [dlg = m_dialog](wxShowEvent& e) {
      e.Skip();
      if (e.IsShown() && e.GetEventObject() == dlg) dlg->Raise();
    });
    m_dialog->ShowModal();
  }
  ReleaseWindow();
  return m_modalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (m_dialog) return TRUE;
  if (templateId) m_templateId = templateId;
  if (parent) m_parentWnd = parent;
  if (!wxTheApp) {
    // Without a window system the dialog still works as an object.
    EnsureControls();
    OnInitDialog();
    return TRUE;
  }
  if (!BuildWindow(false)) return FALSE;
  m_ended = false;
  OnInitDialog();
  return TRUE;
}

BOOL CDialog::DestroyWindow() {
  ReleaseWindow();
  return TRUE;
}
