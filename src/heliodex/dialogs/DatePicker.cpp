#include "DatePicker.h"

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/datectrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

#include "ControlIds.h"
#include "DialogLayout.h"
#include "Ports.h"
#include "WxText.h"

namespace heliodex {

namespace {

bool IsDate(int year, int month, int day) {
  return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

wxDateTime ToWxDate(int year, int month, int day) {
  return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year);
}

// Year first, as a Japanese user reads a date.
constexpr const char* kShownDate = "%Y/%m/%d";
constexpr const char* kNotADate = "計算日「%s」は暦にある日付ではありません。年/月/日（例 2026/07/15）で入力してください。";

wxComboCtrl* TextPartOf(wxWindow* picker) {
  for (wxWindow* child : picker->GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo;
  return nullptr;
}

// The picker writes its date in the form of the process's locale (month first without one); it
// shows it year first instead, and reads a typed date year first too.
void ShowYearFirst(wxDatePickerCtrl* picker) {
  wxComboCtrl* combo = TextPartOf(picker);
  if (!combo) return;
  const wxDateTime date = picker->GetValue();
  combo->SetText(date.IsValid() ? date.Format(kShownDate) : wxString());
}

// The form the picker itself writes a date in: the locale's short date, the year in full.
wxString PickersOwnForm() {
  wxString form = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
  form.Replace("%y", "%Y");
  return form;
}

DatePicker* ObjectOf(wxDatePickerCtrl* picker) {
  return dynamic_cast<DatePicker*>(static_cast<CWnd*>(picker->GetClientData()));
}

// A whole date typed year first ("2026/7/15"); false for anything else.
bool ReadTypedDate(const wxString& text, wxDateTime& date) {
  long y = 0, m = 0, d = 0;
  const wxArrayString parts = wxSplit(text.Strip(wxString::both), '/');
  if (parts.size() != 3 || !parts[0].ToLong(&y) || !parts[1].ToLong(&m) || !parts[2].ToLong(&d)) return false;
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), y))
    return false;
  date = ToWxDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
  return true;
}

void KeepYearFirst(wxDatePickerCtrl* picker) {
  wxComboCtrl* combo = TextPartOf(picker);
  if (!combo || !combo->GetTextCtrl()) return;
  wxTextCtrl* text = combo->GetTextCtrl();
  // A date is read when its text is left (TakeTypedDate), never at each key: the picker's own
  // reading would take each prefix that is a date ("2026/02/3" of "2026/02/31") on the way.
  text->Bind(wxEVT_TEXT, [](wxCommandEvent&) {});
  // The picker's keys come to it before the dialog sees them. Up and Down step the day, as in a
  // date field, and do not move on to another control. While the calendar is open its keys are
  // its own: the arrows move its day, Enter picks that day (and does not press the dialog's
  // default button), Escape closes the calendar and not the dialog.
  picker->Bind(wxEVT_CHAR_HOOK, [picker, combo](wxKeyEvent& e) {
    DatePicker* p = ObjectOf(picker);
    const int key = e.GetKeyCode();
    if (!p || e.HasAnyModifiers()) return e.Skip();
    if (!combo->IsPopupShown()) {
      if (key == WXK_UP || key == WXK_DOWN) return p->StepDay(key == WXK_UP ? 1 : -1);
      return e.Skip();
    }
    auto* calendar = dynamic_cast<wxCalendarCtrl*>(combo->GetPopupControl() ? combo->GetPopupControl()->GetControl() : nullptr);
    if (!calendar) return e.Skip();
    wxDateTime day = calendar->GetDate();
    switch (key) {
      case WXK_LEFT: day -= wxDateSpan::Day(); break;
      case WXK_RIGHT: day += wxDateSpan::Day(); break;
      case WXK_UP: day -= wxDateSpan::Week(); break;
      case WXK_DOWN: day += wxDateSpan::Week(); break;
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER:
        combo->HidePopup();
        p->Pick(day.GetYear(), static_cast<int>(day.GetMonth()) + 1, day.GetDay());
        return;
      case WXK_ESCAPE: combo->HidePopup(); return;
      default: return e.Skip();
    }
    calendar->SetDate(day);
  });
  // Leaving the text judges what was typed, before the picker's own reading of it (bound earlier,
  // so called later) could put back its former date; the picker's form is then shown year first.
  text->Bind(wxEVT_KILL_FOCUS, [picker](wxFocusEvent& e) {
    e.Skip();
    if (DatePicker* p = ObjectOf(picker)) p->TakeTypedDate(true);
    picker->CallAfter([picker] {
      if (DatePicker* p = ObjectOf(picker)) p->Resync();
      else ShowYearFirst(picker);
    });
  });
  ShowYearFirst(picker);
}

}  // namespace

void DatePicker::SetDate(int year, int month, int day) {
  if (!IsDate(year, month, day)) year = month = day = 0;
  m_year = year;
  m_month = month;
  m_day = day;
  SyncToWindow();
}

BOOL DatePicker::GetDate(int& year, int& month, int& day) const {
  year = m_year;
  month = m_month;
  day = m_day;
  return IsDate(m_year, m_month, m_day);
}

void DatePicker::Pick(int year, int month, int day) {
  SetDate(year, month, day);
  Notify(DTN_DATETIMECHANGE);
}

BOOL DatePicker::TakeTypedDate(bool tellLater) {
  if (m_telling) return FALSE;
  auto* w = dynamic_cast<wxDatePickerCtrl*>(m_wx);
  wxComboCtrl* combo = w ? TextPartOf(w) : nullptr;
  if (!combo) return TRUE;
  const wxString typed = combo->GetValue();
  const wxDateTime held = w->GetValue();
  // The date as shown, in either form, is no typing.
  if (held.IsValid() && (typed == held.Format(kShownDate) || typed == held.Format(PickersOwnForm()))) return TRUE;
  wxDateTime date;
  if (ReadTypedDate(typed, date)) {
    Pick(date.GetYear(), static_cast<int>(date.GetMonth()) + 1, date.GetDay());
    return TRUE;
  }
  SyncToWindow();
  bool ok = true;
  const CString text = gui::FromWx(typed, &ok);
  if (!tellLater) {
    TellRefused(text);
    return FALSE;
  }
  m_telling = true;
  w->CallAfter([this, text] {
    m_telling = false;
    TellRefused(text);
  });
  return FALSE;
}

void DatePicker::TellRefused(const CString& typed) {
  CString message;
  message.Format(kNotADate, typed.GetString());
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  auto* w = dynamic_cast<wxDatePickerCtrl*>(m_wx);
  wxComboCtrl* combo = w ? TextPartOf(w) : nullptr;
  if (!combo || !combo->GetTextCtrl()) return;
  // Once the focus has arrived where the user sent it, it comes back to the date.
  wxTextCtrl* text = combo->GetTextCtrl();
  text->CallAfter([text] {
    text->SetFocus();
    text->SelectAll();
  });
}

void DatePicker::StepDay(int days) {
  wxDateTime date = IsDate(m_year, m_month, m_day) ? ToWxDate(m_year, m_month, m_day) : wxDateTime::Today();
  date += wxDateSpan::Days(days);
  Pick(date.GetYear(), static_cast<int>(date.GetMonth()) + 1, date.GetDay());
}

void DatePicker::AdoptFrom(CWnd& other) {
  if (auto* p = dynamic_cast<DatePicker*>(&other)) {
    m_year = p->m_year;
    m_month = p->m_month;
    m_day = p->m_day;
  }
  CWnd::AdoptFrom(other);
  // A plain text control held the window until now and listened to none of its events.
  if (m_wx && !dynamic_cast<DatePicker*>(&other)) {
    BindWindowEvents();
    SyncToWindow();
  }
}

void DatePicker::SyncToWindow() {
  auto* w = dynamic_cast<wxDatePickerCtrl*>(m_wx);
  if (!w) return;
  m_writing = true;
  if (m_month > 0) w->SetValue(ToWxDate(m_year, m_month, m_day));
  ShowYearFirst(w);
  m_writing = false;
  w->Enable(m_enabled);
  w->Show(m_visible);
}

void DatePicker::BindWindowEvents() {
  wxWindow* w = m_wx;
  w->Bind(wxEVT_DATE_CHANGED, [w](wxDateEvent& e) {
    e.Skip();
    if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(w)) ShowYearFirst(picker);
    if (auto* c = static_cast<CWnd*>(w->GetClientData())) c->OnWindowEvent(e);
  });
}

void DatePicker::OnWindowEvent(wxEvent& event) {
  if (m_writing) return;
  const wxDateTime d = static_cast<wxDateEvent&>(event).GetDate();
  if (!d.IsValid()) {
    m_year = m_month = m_day = 0;
  } else {
    m_year = d.GetYear();
    m_month = static_cast<int>(d.GetMonth()) + 1;
    m_day = d.GetDay();
  }
  Notify(DTN_DATETIMECHANGE);
}

void AddDatePicker(CDialogLayout& layout, int id) {
  // The layout knows no date picker: a text takes its place in the sizers and gives it up.
  CStatic& slot = layout.Text(id, "");
  wxWindow* text = slot.GetWx();
  if (!text) return;
  auto* picker = new wxDatePickerCtrl(text->GetParent(), gui::ToWxId(id), wxDefaultDateTime,
                                      wxDefaultPosition, wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
  slot.Detach();
  if (wxSizer* sizer = text->GetContainingSizer()) sizer->Replace(text, picker);
  text->Destroy();
  slot.Attach(picker);
  KeepYearFirst(picker);
}

}  // namespace heliodex
