#include "DataExchange.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DecimalNumber.h"
#include "Ports.h"

namespace {

// The standard texts, registered once in the string table.
struct StandardTexts {
  StandardTexts() {
    RegisterString(AFX_IDP_PARSE_INT, "整数を入力してください。");
    RegisterString(AFX_IDP_PARSE_REAL, "数値を入力してください。");
    RegisterString(AFX_IDP_PARSE_INT_RANGE, "%1 から %2 までの整数を入力してください。");
    RegisterString(AFX_IDP_PARSE_REAL_RANGE, "%1 から %2 までの数値を入力してください。");
    RegisterString(AFX_IDP_PARSE_STRING_SIZE, "%1 文字以内で入力してください。");
    RegisterString(AFX_IDP_PARSE_RADIO_BUTTON, "項目を選択してください。");
    RegisterString(AFX_IDP_PARSE_BYTE, "0 から 255 までの整数を入力してください。");
    RegisterString(AFX_IDP_PARSE_UINT, "正の整数を入力してください。");
    RegisterString(AFX_IDP_PARSE_REQUIRED, "「%1」を入力してください。");
  }
};
const StandardTexts g_standardTexts;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A number box noted by a survey of the exchange, with the value its member holds.
void NoteNumber(CDataExchange* pDX, int id, std::optional<NumberRange> range, std::optional<double> value) {
  if (pDX->m_survey) pDX->m_survey->push_back(NumberField{id, range, value});
}

// The range a check holds the box just noted to.
void NoteRange(CDataExchange* pDX, double lo, double hi, bool whole) {
  if (pDX->m_survey && !pDX->m_survey->empty() && pDX->m_survey->back().id == pDX->m_idLastControl)
    pDX->m_survey->back().range = NumberRange{lo, hi, whole};
}

void FailWith(CDataExchange* pDX, UINT id) {
  AfxMessageBox(id, MB_ICONEXCLAMATION);
  pDX->Fail();
}

// A box the dialog writes while the user is not in it: its next typing begins from what it shows.
void Written(CDataExchange* pDX, int id) {
  if (!pDX->m_survey && pDX->m_pDlgWnd->FocusedId() != id) pDX->m_pDlgWnd->ForgetTypingStart(id);
}

// A refusal puts the member and the box back to what they held before the typing began: the
// value the first exchange since the box took the focus found, else the value the exchange found.
void ArmRestore(CDataExchange* pDX, int id, const std::function<void(bool box)>& current) {
  CDialog* dlg = pDX->m_pDlgWnd;
  if (pDX->m_survey) {
    pDX->m_restoreLast = current;
    return;
  }
  if (!dlg->TypingStart(id)) dlg->NoteTypingStart(id, current);
  pDX->m_restoreLast = dlg->TypingStart(id);
}

// Shows value in its box (false: nothing to take), or, when the box is to be taken, arms the
// restore of value and box on a refusal (true).
template <class T, class Show>
bool ShowOrArmRestore(CDataExchange* pDX, int id, T& value, Show show) {
  if (!pDX->m_bSaveAndValidate) {
    NoteNumber(pDX, id, std::nullopt, static_cast<double>(value));
    if (!pDX->m_survey) show(value);
    Written(pDX, id);
    return false;
  }
  const T former = value;
  ArmRestore(pDX, id, [&value, former, show](bool box) {
    value = former;
    if (box) show(former);
  });
  return true;
}

template <class T>
void TextInteger(CDataExchange* pDX, int id, T& value, long lo, long hi, UINT message) {
  CWnd* w = pDX->PrepareEditCtrl(id);
  const auto show = [w](T v) {
    CString t;
    t.Format("%.0f", static_cast<double>(v));
    w->SetWindowText(t);
  };
  if (!ShowOrArmRestore(pDX, id, value, show)) return;
  // An integer as the class library reads one: a sign and digits (thousands commas in their
  // places), no point and no exponent.
  double v = 0;
  const CString typed = w->GetWindowText();
  if (IsBlankText(typed) || typed.FindOneOf(".eE") >= 0 ||
      CheckTypedNumber(typed, NumberRange{static_cast<double>(lo), static_cast<double>(hi), true}, v) !=
          TypedNumber::taken) {
    if (pDX->m_bQuiet) return pDX->m_restoreLast(false);
    FailWith(pDX, message);
  }
  value = static_cast<T>(v);
}

template <class T>
void TextReal(CDataExchange* pDX, int id, T& value, int digits) {
  CWnd* w = pDX->PrepareEditCtrl(id);
  const auto show = [w, digits](T v) {
    CString t;
    t.Format("%.*g", digits, static_cast<double>(v));
    w->SetWindowText(t);
  };
  if (!ShowOrArmRestore(pDX, id, value, show)) return;
  double v = 0;
  // A float holds less: what it cannot hold is no number for it.
  if (!platform::ReadTypedNumber(std::string_view(w->GetWindowText().GetString()), v) ||
      !std::isfinite(static_cast<T>(v))) {
    if (pDX->m_bQuiet) return pDX->m_restoreLast(false);
    FailWith(pDX, AFX_IDP_PARSE_REAL);
  }
  value = static_cast<T>(v);
}

// A value outside its range: while typing the member only goes back, else the message.
void FailRange(CDataExchange* pDX, UINT id, const CString& lo, const CString& hi) {
  if (pDX->m_bQuiet) {
    if (pDX->m_restoreLast) pDX->m_restoreLast(false);
    return;
  }
  AfxFormatStringMessage(id, lo, hi);
  pDX->Fail();
}

CString RealText(double v) {
  CString t;
  t.Format("%.*g", DBL_DIG, v);
  return t;
}

template <class T>
void RangeInteger(CDataExchange* pDX, T value, T lo, T hi, const char* fmt) {
  NoteRange(pDX, static_cast<double>(lo), static_cast<double>(hi), true);
  if (!pDX->m_bSaveAndValidate || (value >= lo && value <= hi)) return;
  CString a, b;
  a.Format(fmt, lo);
  b.Format(fmt, hi);
  FailRange(pDX, AFX_IDP_PARSE_INT_RANGE, a, b);
}

void RangeReal(CDataExchange* pDX, double value, double lo, double hi, int digits) {
  NoteRange(pDX, lo, hi, false);
  if (!pDX->m_bSaveAndValidate || (std::isfinite(value) && value >= lo && value <= hi)) return;
  CString a, b;
  a.Format("%.*g", digits, lo);
  b.Format("%.*g", digits, hi);
  FailRange(pDX, AFX_IDP_PARSE_REAL_RANGE, a, b);
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(int id) {
  m_idLastControl = id;
  m_restoreLast = nullptr;
  m_bEditLastControl = FALSE;
  CWnd* w = m_pDlgWnd->GetDlgItem(id);
  if (!w) {
    std::fprintf(stderr, "data exchange with control %d, which the dialog does not have\n", id);
    std::abort();
  }
  return w;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
  CWnd* w = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return w;
}

void CDataExchange::Fail() {
  CWnd* w = m_pDlgWnd->GetDlgItem(m_idLastControl);
  if (w) {
    if (m_bEditLastControl) m_pDlgWnd->GotoDlgCtrl(w);
    else w->SetFocus();
  }
  // After the focus, whose handlers may set the box's text: the box shows the value it had.
  if (m_restoreLast) {
    m_restoreLast(true);
    if (auto* edit = dynamic_cast<CEdit*>(w)) edit->SetSel(0, -1);
  }
  throw CUserException();
}

void AfxFormatStringMessage(UINT id, const char* arg1, const char* arg2) {
  CString text;
  text.LoadString(id);
  text.Replace("%1", arg1 ? arg1 : "");
  text.Replace("%2", arg2 ? arg2 : "");
  AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  CWnd* w = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) value = w->GetWindowText();
  else if (!pDX->m_survey) w->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  TextInteger(pDX, id, value, INT_MIN, INT_MAX, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* pDX, int id, UINT& value) {
  TextInteger(pDX, id, value, 0, static_cast<long>(UINT_MAX), AFX_IDP_PARSE_UINT);
}
void DDX_Text(CDataExchange* pDX, int id, long& value) {
  TextInteger(pDX, id, value, LONG_MIN, LONG_MAX, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* pDX, int id, short& value) {
  TextInteger(pDX, id, value, SHRT_MIN, SHRT_MAX, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* pDX, int id, BYTE& value) {
  TextInteger(pDX, id, value, 0, 255, AFX_IDP_PARSE_BYTE);
}
void DDX_Text(CDataExchange* pDX, int id, double& value) { TextReal(pDX, id, value, DBL_DIG); }
void DDX_Text(CDataExchange* pDX, int id, float& value) { TextReal(pDX, id, value, FLT_DIG); }

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  auto* b = dynamic_cast<CButton*>(pDX->PrepareCtrl(id));
  if (!b || pDX->m_survey) return;
  if (pDX->m_bSaveAndValidate) value = b->GetCheck();
  else b->SetCheck(value);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  pDX->PrepareCtrl(id);
  if (pDX->m_survey) return;
  const std::vector<int> group = pDX->m_pDlgWnd->RadioGroup(id);
  if (pDX->m_bSaveAndValidate) value = -1;
  for (size_t i = 0; i < group.size(); ++i) {
    if (pDX->m_bSaveAndValidate) {
      if (pDX->m_pDlgWnd->IsDlgButtonChecked(group[i]) == BST_CHECKED) value = static_cast<int>(i);
    } else {
      pDX->m_pDlgWnd->CheckDlgButton(group[i], static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
  }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  auto* c = dynamic_cast<CListModelCtrl*>(pDX->PrepareCtrl(id));
  if (!c || pDX->m_survey) return;
  if (pDX->m_bSaveAndValidate) index = c->GetCurSel();
  else c->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) { DDX_CBIndex(pDX, id, index); }

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  auto* c = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(id));
  if (!c || pDX->m_survey) return;
  if (pDX->m_bSaveAndValidate) {
    value = c->GetWindowText();
  } else if (c->SelectString(-1, value) < 0) {
    c->SetWindowText(value);
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  if (pDX->m_pDlgWnd->FindControl(id) == &control) return;
  pDX->m_pDlgWnd->BindControl(id, control);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
  if (!pDX->m_bSaveAndValidate) {
    if (auto* e = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl))) e->LimitText(maxChars);
    return;
  }
  if (value.GetLength() <= maxChars) return;
  CString n;
  n.Format("%d", maxChars);
  AfxFormatStringMessage(AFX_IDP_PARSE_STRING_SIZE, n);
  pDX->Fail();
}

bool IsBlankText(const CString& text) {
  static const char kWideSpace[] = "　";
  for (const char* p = text; *p;) {
    if (IsBlank(*p)) ++p;
    else if (p[0] == kWideSpace[0] && p[1] == kWideSpace[1]) p += 2;
    else return false;
  }
  return true;
}

void DDV_Required(CDataExchange* pDX, int id, const CString& value, const char* label, const char* message) {
  if (!pDX->m_bSaveAndValidate || pDX->m_bQuiet || pDX->m_survey || !IsBlankText(value)) return;
  pDX->PrepareEditCtrl(id);
  if (message) AfxMessageBox(message, MB_ICONEXCLAMATION);
  else AfxFormatStringMessage(AFX_IDP_PARSE_REQUIRED, label);
  pDX->Fail();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  RangeInteger<long>(pDX, value, minVal, maxVal, "%ld");
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  RangeInteger<unsigned long>(pDX, value, minVal, maxVal, "%lu");
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  RangeInteger<long>(pDX, value, minVal, maxVal, "%ld");
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
  RangeInteger<long>(pDX, value, minVal, maxVal, "%ld");
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
  RangeInteger<unsigned long>(pDX, value, minVal, maxVal, "%lu");
}
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  RangeReal(pDX, value, minVal, maxVal, DBL_DIG);
}
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
  RangeReal(pDX, value, minVal, maxVal, FLT_DIG);
}

void DDX_Number(CDataExchange* pDX, int id, CString& text, const NumberRange& range) {
  DDX_Number(pDX, id, text, range, nullptr);
}

TypedNumber CheckTypedNumber(const CString& typed, const NumberRange& range, double& value, CString* plain) {
  std::string digits;
  double v = 0;
  if (!IsBlankText(typed) && !platform::ReadTypedNumber(std::string_view(typed.GetString()), v, &digits))
    return TypedNumber::noNumber;
  if (!(v >= range.lo && v <= range.hi) || (range.whole && v != std::floor(v))) return TypedNumber::outside;
  value = v;
  if (plain) {
    if (digits.empty()) plain->Empty();
    else if (range.whole) plain->Format("%.0f", v);
    else *plain = digits.c_str();
  }
  return TypedNumber::taken;
}

// The member text's value as a survey notes it: none for an empty text, not a number (NaN) for a
// text that two readings could read as two numbers (the number at its start is not all of it).
static std::optional<double> TextValue(const CString& text) {
  if (IsBlankText(text)) return std::nullopt;
  double v = 0;
  if (!platform::ReadTypedNumber(std::string_view(text.GetString()), v) || platform::LeadingDecimal(text) != v)
    return std::nan("");
  return v;
}

void DDX_Number(CDataExchange* pDX, int id, CString& text, const NumberRange& range,
                const std::function<void()>& refuse) {
  CWnd* w = pDX->PrepareEditCtrl(id);
  if (!pDX->m_bSaveAndValidate) {
    NoteNumber(pDX, id, range, TextValue(text));
    if (!pDX->m_survey) w->SetWindowText(text);
    Written(pDX, id);
    return;
  }
  const CString former = text;
  ArmRestore(pDX, id, [&text, former, w](bool box) {
    text = former;
    if (box) w->SetWindowText(former);
  });
  double v = 0;
  CString plain;
  const TypedNumber verdict = CheckTypedNumber(w->GetWindowText(), range, v, &plain);
  // What later readings read is what was checked: never the typed text with its commas.
  if (verdict == TypedNumber::taken) {
    text = plain;
    return;
  }
  // While typing, what is computed beside the box is computed from what it held before.
  if (pDX->m_bQuiet) return pDX->m_restoreLast(false);
  if (refuse) {
    refuse();
    pDX->Fail();
  }
  if (verdict == TypedNumber::noNumber) FailWith(pDX, AFX_IDP_PARSE_REAL);
  if (range.whole) {
    CString lo, hi;
    lo.Format("%.0f", range.lo);
    hi.Format("%.0f", range.hi);
    FailRange(pDX, AFX_IDP_PARSE_INT_RANGE, lo, hi);
  }
  FailRange(pDX, AFX_IDP_PARSE_REAL_RANGE, RealText(range.lo), RealText(range.hi));
}

void DDX_Number(CDataExchange* pDX, int id, double& value, const NumberRange& range) {
  DDX_Text(pDX, id, value);
  DDV_MinMaxDouble(pDX, value, range.lo, range.hi);
}

void DDX_Number(CDataExchange* pDX, int id, int& value, int lo, int hi) {
  DDX_Text(pDX, id, value);
  DDV_MinMaxInt(pDX, value, lo, hi);
}

std::vector<NumberField> SurveyNumbers(CDialog& dlg) {
  std::vector<NumberField> fields;
  CDataExchange dx(&dlg, FALSE);
  dx.m_survey = &fields;
  dlg.RunExchange(dx);
  return fields;
}
