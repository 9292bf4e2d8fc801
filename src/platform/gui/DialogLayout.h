#pragma once
// Declares a dialog's controls, in rows, columns, groups and label forms. Without a window it
// only makes the control objects (so dialogs work headless); with one it also makes the
// wxWidgets controls, laid out with sizers, and attaches them to the objects.
#include <vector>

#include "Bitmap.h"
#include "CDialog.h"

class wxWindow;
class wxSizer;
class CMSFlexGrid;
class CListCtrl;
class CBitmapButton;

class CDialogLayout {
public:
  CDialogLayout(CDialog& dlg, wxWindow* window);
  ~CDialogLayout();
  // The controls were declared before without a window: the lists the declaration fills start
  // empty again, so that no item is there twice.
  void RefillLists() { m_refill = true; }
  bool HasWindow() const { return m_window != nullptr; }

  void Caption(const char* text);
  void BeginRow();
  void BeginColumn();
  void BeginGroup(const char* caption);
  // Pairs (or tuples) of cells in a grid of columns: labels and their edits.
  void BeginForm(int columns = 2);
  void End();

  CStatic& Text(int id, const char* text, int widthChars = 0);
  void Label(const char* text);
  // A picture (an icon) shown as it is; the control keeps it (CStatic::SetBitmap changes it).
  CStatic& Picture(int id, const platform::Bitmap& image);
  CEdit& Edit(int id, int widthChars = 10);
  // An edit box outside the sizers that the dialog places itself (over a grid cell).
  CEdit& OverlayEdit(int id);
  CButton& Button(int id, const char* text);
  // A picture button: the dialog's own button object becomes control id and the window shows
  // its pictures (loaded before the layout runs), sized to the up picture.
  CBitmapButton& BitmapButton(int id, CBitmapButton& button, const char* text);
  CButton& Check(int id, const char* text);
  CButton& Radio(int id, const char* text, bool groupStart = false);
  CComboBox& Combo(int id, int widthChars = 12, bool editable = false);
  CListBox& List(int id, int widthChars, int lines);
  CProgressCtrl& Progress(int id, int widthChars = 30);
  // A text grid of the given size in pixels.
  CMSFlexGrid& Grid(int id, int width, int height);
  // A list control in report view of the given size in pixels, with the list styles (LVS_*)
  // it keeps itself (the sort order of its items).
  CListCtrl& ListControl(int id, int width, int height, DWORD style = 0);
  void Space(int pixels = 8);
  void Stretch();
  // The OK and Cancel buttons in a right-aligned row.
  void OkCancel(const char* okText = "OK", const char* cancelText = "キャンセル");

  // Lays the window out (called by the dialog after BuildControls).
  void Finish();

private:
  // expand: the window fills its row or column across; top: it stands at the top of its row.
  void Add(wxWindow* w, int proportion = 0, bool expand = false, bool top = false);
  void Push(wxSizer* s);
  int CharWidth() const;
  template <class T>
  T& Declare(int id);

  CDialog& m_dlg;
  wxWindow* m_window;
  std::vector<wxSizer*> m_stack;
  std::vector<wxWindow*> m_groupBoxes;  // the static box of each open group (null otherwise)
  std::vector<wxWindow*> m_overlays;
  bool m_refill = false;
};
