#pragma once
// The date picker of the solar dialog: a calendar drop-down that keeps its date itself, so the
// dialog and its tests work without a window; with one, the window's changes come back here
// followed by DTN_DATETIMECHANGE to the dialog.
#include "Controls.h"

class CDialogLayout;

namespace heliodex {

// The class library's notification code of a changed date (-759).
constexpr UINT DTN_DATETIMECHANGE = static_cast<UINT>(-759);

class DatePicker : public CStatic {
public:
  void SetDate(int year, int month, int day);
  // FALSE (and 0 for each) while the picker holds no date.
  BOOL GetDate(int& year, int& month, int& day) const;
  // What the user picking a day amounts to: the date changes and is notified.
  void Pick(int year, int month, int day);
  // Judges the date typed into the picker's text, as the text is left or the dialog's OK taken:
  // a date of the calendar, written year first, becomes the date (notified); any other text is
  // refused with a message naming it and the former date is shown again. FALSE when refused, or
  // while a refusal is still being told. With tellLater the message comes once the event is over
  // (the text is losing the focus), and the focus then goes back to the text.
  BOOL TakeTypedDate(bool tellLater = false);
  // The day before (-1) or after (1) the date shown (today while there is none).
  void StepDay(int days);
  // The object is writing its date into the window (the window's text events are its own).
  bool IsWriting() const { return m_writing; }

  void AdoptFrom(CWnd& other) override;
  void OnWindowEvent(wxEvent& event) override;

protected:
  void SyncToWindow() override;
  void BindWindowEvents() override;

private:
  void TellRefused(const CString& typed);
  int m_year = 0, m_month = 0, m_day = 0;
  bool m_writing = false;
  bool m_telling = false;  // a refused date's message is on its way
};

// Declares control id in the layout and, with a window, makes a date picker window in its place.
void AddDatePicker(CDialogLayout& layout, int id);

}  // namespace heliodex
