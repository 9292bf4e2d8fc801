#pragma once
// The standard controls with the members the dialogs use.
#include <vector>

#include "Bitmap.h"
#include "CWnd.h"

// Button check states.
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1 };

class CStatic : public CWnd {
public:
  // The picture a picture control shows; returns the one it showed before.
  platform::Bitmap SetBitmap(const platform::Bitmap& picture);
  const platform::Bitmap& GetBitmap() const { return m_picture; }

  void AdoptFrom(CWnd& other) override;
  void SetWindowText(const char* text) override;

protected:
  void SyncToWindow() override;

private:
  void ShowPicture();
  void FitLabel();
  platform::Bitmap m_picture;
  bool m_cutTip = false;  // the window's tooltip holds the whole text of a cut label
};

class CEdit : public CWnd {
public:
  // Setting the text notifies EN_UPDATE and EN_CHANGE, as typing does.
  void SetWindowText(const char* text) override;
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(const char* text);
  void LimitText(int chars = 0) { SetLimitText(chars); }
  void SetLimitText(int chars);
  int GetLimitText() const { return m_limit; }
  void SetReadOnly(BOOL readOnly = TRUE);
  BOOL IsReadOnly() const { return m_readOnly; }
  // A number edit: the window takes no letter typed into it.
  void SetNumberOnly(bool numberOnly = true) { m_numberOnly = numberOnly; }
  bool IsNumberOnly() const { return m_numberOnly; }

  // What the user typing the whole text amounts to: the text changes and is notified; a text
  // with a character that CP932 cannot hold never gets here (the window refuses it).
  void Type(const char* text) { SetWindowText(text); }

  void AdoptFrom(CWnd& other) override;
  void OnWindowEvent(wxEvent& event) override;

protected:
  void SyncToWindow() override;
  void BindWindowEvents() override;

private:
  int m_selStart = 0, m_selEnd = 0;
  int m_limit = 0;
  BOOL m_readOnly = FALSE;
  bool m_numberOnly = false;
  bool m_inEvent = false;  // the window is reporting typing; it follows afterwards
  bool m_inFocus = false;  // the window is taking the focus; its own selection comes after it
  void ShowSelection();
};

class CButton : public CWnd {
public:
  enum Kind { push, check, radio };
  void SetKind(Kind k) { m_kind = k; }
  Kind GetKind() const { return m_kind; }
  void SetCheck(int state);
  int GetCheck() const { return m_check; }
  // What a click does: a check box toggles, a radio button is set (its group is cleared by the
  // dialog); then BN_CLICKED.
  void Click();

  void AdoptFrom(CWnd& other) override;
  void OnWindowEvent(wxEvent& event) override;

protected:
  void SyncToWindow() override;
  void BindWindowEvents() override;

private:
  Kind m_kind = push;
  int m_check = BST_UNCHECKED;
};

// Common part of the combo box and the list box: a list of texts with item data and a selection.
class CListModelCtrl : public CWnd {
public:
  int AddString(const char* text);
  int InsertString(int index, const char* text);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return static_cast<int>(m_items.size()); }
  int GetCurSel() const { return m_sel; }
  int SetCurSel(int index);  // -1 clears; returns -1 (CB_ERR) for an index out of range
  int FindStringExact(int startAfter, const char* text) const;
  int SelectString(int startAfter, const char* text);  // prefix match, as the class library
  void SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  // Selects as the user does: the selection changes and is notified.
  void Choose(int index);
  // The text of the box (an editable combo box shows it in its entry), without notifying.
  void SetWindowText(const char* text) override;

  void AdoptFrom(CWnd& other) override;
  void OnWindowEvent(wxEvent& event) override;

protected:
  CString ItemText(int index) const;
  virtual UINT SelChangeCode() const = 0;
  // What the user's pick of an item tells the dialog.
  virtual void NotifyPicked() { Notify(SelChangeCode()); }
  void SyncToWindow() override;
  void BindWindowEvents() override;
  void SyncItems();

  struct Item { CString text; DWORD_PTR data = 0; };
  std::vector<Item> m_items;
  int m_sel = -1;

private:
  // Shows m_text in the entry of an editable combo box.
  void ShowEntryText();
  bool m_syncing = false;  // the window is being refilled; its own text events are no typing
};

class CComboBox : public CListModelCtrl {
public:
  void GetLBText(int index, CString& text) const { text = ItemText(index); }
  int GetLBTextLen(int index) const { return ItemText(index).GetLength(); }
  // A drop-down list shows only its items; an editable combo box also takes typed text.
  void SetEditable(bool editable) { m_editable = editable; }
  bool IsEditable() const { return m_editable; }

  void AdoptFrom(CWnd& other) override {
    if (auto* c = dynamic_cast<CComboBox*>(&other)) m_editable = c->m_editable;
    CListModelCtrl::AdoptFrom(other);
  }

protected:
  UINT SelChangeCode() const override { return CBN_SELCHANGE; }
  // A pick changes the selection and then confirms it, as the class library's combo box does.
  void NotifyPicked() override {
    Notify(CBN_SELCHANGE);
    Notify(CBN_SELENDOK);
  }

private:
  bool m_editable = false;
};

class CListBox : public CListModelCtrl {
public:
  void GetText(int index, CString& text) const { text = ItemText(index); }

protected:
  UINT SelChangeCode() const override { return LBN_SELCHANGE; }
};

class CProgressCtrl : public CWnd {
public:
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const { lower = m_lower; upper = m_upper; }
  int SetPos(int pos);  // returns the former position
  int GetPos() const { return m_pos; }
  int OffsetPos(int delta) { return SetPos(m_pos + delta); }
  int SetStep(int step) { int old = m_step; m_step = step; return old; }
  int StepIt() { return SetPos(m_pos + m_step); }

  void AdoptFrom(CWnd& other) override;

protected:
  void SyncToWindow() override;

private:
  int m_lower = 0, m_upper = 100, m_pos = 0, m_step = 10;
};

// Tooltips of a dialog's controls. Texts are kept per control, and shown by the window.
class CToolTipCtrl {
public:
  BOOL Create(CWnd* parent) { m_parent = parent; return TRUE; }
  BOOL AddTool(CWnd* tool, const char* text);
  void UpdateTipText(const char* text, CWnd* tool) { AddTool(tool, text); }
  void Activate(BOOL active);
  // The window shows tooltips itself; relayed mouse messages need nothing more.
  void RelayEvent(MSG*) {}
  CString GetToolText(const CWnd* tool) const;

private:
  struct Tool { const CWnd* wnd; CString text; };
  std::vector<Tool> m_tools;
  CWnd* m_parent = nullptr;
  BOOL m_active = TRUE;
  void Apply(const Tool& t) const;
};
