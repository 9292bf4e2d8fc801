#pragma once
// A dialog as the class library has it: the object lives without a window; DoModal builds the
// window from the dialog's layout, calls OnInitDialog, and ends on OK or Cancel. Handlers are
// ordinary member functions, so tests set members, "type" into controls and call them without
// any window. Control ids are the dialog's own; the window layer maps them (ControlIds.h).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Controls.h"

class CDataExchange;
class CDialogLayout;
class wxDialog;

class CDialog : public CWnd {
public:
  explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog modally; IDOK, IDCANCEL or what EndDialog was given; -1 when no window can
  // be made.
  virtual INT_PTR DoModal();
  // Creates the dialog modeless (shown when the layout or ShowWindow says so).
  BOOL Create(UINT templateId = 0, CWnd* parent = nullptr);
  BOOL DestroyWindow();

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // Set around a handler of the user's typing: UpdateData then passes over a number not (yet)
  // acceptable, without a message, its member keeping the value it had.
  void SetTyping(bool typing) { m_typing = typing; }
  bool IsTyping() const { return m_typing; }
  // What number box id held before the user began typing into it, as the restore of its member
  // (and, given true, of its box): noted by the first exchange that reads the box after it took
  // the focus, forgotten when it takes the focus again, when the dialog writes it while it has no
  // focus, and when a taking exchange took every box.
  void NoteTypingStart(int id, const std::function<void(bool box)>& restore);
  std::function<void(bool box)> TypingStart(int id) const;
  void ForgetTypingStart(int id) { m_typingStart.erase(id); }
  // Runs the dialog's exchange with dx as it is (a survey of its number boxes); FALSE on a failed
  // check.
  BOOL RunExchange(CDataExchange& dx);
  // Keys seen before the dialog handles them; TRUE consumes the message.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // F1: the dialog's page of its program's help book (SetHelpPath), when it has one.
  virtual BOOL OnHelpInfo(HELPINFO* info);
  // The page F1 shows, as "Book.chm::/page.htm".
  void SetHelpPath(const char* helpPath) { m_helpPath = helpPath; }
  const CString& GetHelpPath() const { return m_helpPath; }

  CWnd* GetDlgItem(int id);
  void SetDlgItemText(int id, const char* text);
  int GetDlgItemText(int id, CString& text);
  CString GetDlgItemText(int id);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE);
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id);
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId);
  void GotoDlgCtrl(CWnd* ctrl);
  CWnd* GetFocus();
  void SetDefID(int id) { m_defId = id; }
  int GetDefID() const { return m_defId; }

  UINT GetTemplateId() const { return m_templateId; }
  CWnd* GetParentWnd() const { return m_parentWnd; }
  // The answer of the last EndDialog (0 while the dialog runs or never ran).
  int GetModalResult() const { return m_modalResult; }
  bool IsEnded() const { return m_ended; }
  wxDialog* GetWxDialog() const;

  // --- control notifications (the message map) ---
  // Calls handler when control id sends code (BN_CLICKED, EN_UPDATE, ...).
  void OnCommand(int id, UINT code, std::function<void()> handler);
  template <class D>
  void OnCommand(int id, UINT code, void (D::*fn)()) {
    D* self = static_cast<D*>(this);
    OnCommand(id, code, [self, fn] { (self->*fn)(); });
  }
  // Delivers a notification; IDOK and IDCANCEL clicks fall back to OnOK and OnCancel.
  void SendCommand(int id, UINT code);
  void OnChildNotify(int id, UINT code) override { SendCommand(id, code); }
  // Delivers a key as the window does: PreTranslateMessage first, then the dialog's own keys
  // (Enter presses the default button, Escape cancels). Returns TRUE when it was consumed.
  BOOL SendKey(UINT vk, int ctrlId = 0);
  // Clicks a button as the user does.
  void ClickButton(int id);

  // --- used by the window layer and DDX ---
  // Builds the control objects from the layout (once) without a window.
  void EnsureControls();
  // Registers ctrl as control id (replacing any object the layout made, whose state it takes).
  void BindControl(int id, CWnd& ctrl);
  CWnd* FindControl(int id) const;
  // Makes an owned object of kind T for id unless one exists; returns the registered one.
  template <class T>
  T& DeclareControl(int id) {
    if (CWnd* w = FindControl(id)) return CastControl<T>(*w, id);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Register(id, ref);
    m_owned.push_back(std::move(owned));
    return ref;
  }
  void SetFocusedControl(CWnd* ctrl, bool notify);
  // The box that takes the keyboard at opening unless the dialog puts it elsewhere.
  CWnd* FirstTypingControl() const;
  int FocusedId() const { return m_focusId; }
  // The ids of the radio button group that starts at firstId, in layout order.
  std::vector<int> RadioGroup(int firstId) const;
  void NoteRadio(int id, bool groupStart);
  void SetCaption(const char* text) { SetWindowText(text); }
  void SetWindowText(const char* text) override;

  // How DoModal runs (tests script it; null: the real window).
  using ModalRunner = std::function<INT_PTR(CDialog&)>;
  static ModalRunner SetModalRunner(ModalRunner runner);

protected:
  virtual void DoDataExchange(CDataExchange* pDX);
  // False for a small window without a title bar (a picker that opens at the mouse).
  virtual bool HasCaption() const { return true; }
  // Declares the dialog's controls (and, with a window, makes them). Called once headless and
  // once more when a window is built.
  virtual void BuildControls(CDialogLayout& layout);

  UINT m_templateId;
  CWnd* m_parentWnd;

private:
  bool m_typing = false;
  std::map<int, std::function<void(bool box)>> m_typingStart;
  template <class T>
  static T& CastControl(CWnd& w, int id) {
    T* t = dynamic_cast<T*>(&w);
    if (!t) KindMismatch(id);
    return *t;
  }
  [[noreturn]] static void KindMismatch(int id);
  void Register(int id, CWnd& ctrl);
  INT_PTR RunWindowModal();
  bool BuildWindow(bool modal);
  void ReleaseWindow();
  friend class DialogWindowBridge;

  std::map<int, CWnd*> m_controls;
  std::vector<int> m_tabOrder;  // control ids in the order the layout declares them
  std::vector<std::unique_ptr<CWnd>> m_owned;
  std::map<std::pair<int, UINT>, std::function<void()>> m_handlers;
  std::vector<std::pair<int, bool>> m_radios;  // layout order, group start
  bool m_controlsBuilt = false;
  bool m_ended = false;
  int m_modalResult = 0;
  int m_focusId = 0;
  int m_defId = IDOK;
  CString m_helpPath;
  wxDialog* m_dialog = nullptr;
};
