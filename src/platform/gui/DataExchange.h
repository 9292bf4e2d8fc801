#pragma once
// Data exchange between a dialog's members and its controls, with the class library's checks
// and its standard messages (in Japanese, string ids AFX_IDP_PARSE_*). A failed check shows its
// message through the message-box port, puts the focus on the control and stops the exchange:
// UpdateData returns FALSE and the dialog stays open. A number refused (not a finite decimal
// number, or outside its range) leaves the member and the box with the value they had.
// Numbers are read by the one reader of decimal numbers (DecimalNumber.h).
#include <functional>
#include <optional>
#include <vector>

#include "CDialog.h"

enum : UINT {
  AFX_IDP_PARSE_INT = 0xF110,
  AFX_IDP_PARSE_REAL = 0xF111,
  AFX_IDP_PARSE_INT_RANGE = 0xF112,
  AFX_IDP_PARSE_REAL_RANGE = 0xF113,
  AFX_IDP_PARSE_STRING_SIZE = 0xF114,
  AFX_IDP_PARSE_RADIO_BUTTON = 0xF115,
  AFX_IDP_PARSE_BYTE = 0xF116,
  AFX_IDP_PARSE_UINT = 0xF117,
  AFX_IDP_PARSE_REQUIRED = 0xF118
};

struct NumberField;

// Thrown by Fail, caught by UpdateData.
class CUserException : public CException {
public:
  CUserException() : CException("user exception") {}
};

class CDataExchange {
public:
  CDataExchange(CDialog* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
  BOOL m_bSaveAndValidate;
  CDialog* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
  // The exchange of a change handler while the user types (CDialog::SetTyping): a number not
  // acceptable is passed over without a message, its member keeping its value, and the exchange
  // goes on; the message comes when the values are taken (OK).
  BOOL m_bQuiet = FALSE;
  // Puts the last number's member (and, given true, its box) back as they were, on a refusal.
  std::function<void(bool box)> m_restoreLast;
  // When set (SurveyNumbers), each number box the exchange holds is noted here with its range,
  // and no control is written.
  std::vector<NumberField>* m_survey = nullptr;

  CWnd* PrepareCtrl(int id);
  CWnd* PrepareEditCtrl(int id);
  // Puts the focus on the last control (selecting an edit's text) and ends the exchange.
  [[noreturn]] void Fail();
};

// Shows a standard message with %1 (and %2) replaced, as the checks do.
void AfxFormatStringMessage(UINT id, const char* arg1, const char* arg2 = nullptr);

void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, long& value);
void DDX_Text(CDataExchange* pDX, int id, short& value);
void DDX_Text(CDataExchange* pDX, int id, BYTE& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// The range a number box holds its value to, named in the refusal.
struct NumberRange {
  double lo;
  double hi;
  bool whole = false;  // a count or a number of a list: no fraction
};
// A number box of a dialog as its exchange holds it: the control, the range (none: any finite
// number) and the value its member holds (none: an empty text; NaN: a text that a reading of the
// number at its start reads as another number).
struct NumberField {
  int id;
  std::optional<NumberRange> range;
  std::optional<double> value;
};

// How a box's text stands to the box's range.
enum class TypedNumber { taken, noNumber, outside };
// The one check of a number typed into a box: read by platform::ReadTypedNumber (an empty or blank
// box counts as 0), held to range, a whole range taking no fraction. When taken, value holds the
// number and plain the text that every later reading reads to that same number: empty for an
// empty box, the digits alone for a whole number, else the typed text without blanks and commas.
TypedNumber CheckTypedNumber(const CString& typed, const NumberRange& range, double& value, CString* plain = nullptr);
// The number boxes of dlg, in the order of its exchange, found by running it without writing to
// its controls: the one place each box's range is kept.
std::vector<NumberField> SurveyNumbers(CDialog& dlg);

// A dialog whose grid takes numbers typed into the edit box over its cells, each column held to
// a range outside the exchange: what a walk of the dialog's numbers takes besides its boxes.
class CNumberGrid {
public:
  virtual ~CNumberGrid() = default;
  virtual int NumberGridId() const = 0;
  virtual int CellEditId() const = 0;
  // The range of the cells of column col (none: not a column of numbers).
  virtual std::optional<NumberRange> CellRange(long col) const = 0;
};

// A number held as text (an empty box is 0): taken, as CheckTypedNumber's plain text, only when
// CheckTypedNumber takes it; else the standard message and the text kept as it was.
void DDX_Number(CDataExchange* pDX, int id, CString& text, const NumberRange& range);
// The same, a refusal told by the dialog's own message (refuse shows it) in place of the standard
// one.
void DDX_Number(CDataExchange* pDX, int id, CString& text, const NumberRange& range,
                const std::function<void()>& refuse);
// A number member held to range, in one call.
void DDX_Number(CDataExchange* pDX, int id, double& value, const NumberRange& range);
void DDX_Number(CDataExchange* pDX, int id, int& value, int lo, int hi);

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
// A text the dialog cannot end without, held by control id: one of blanks only (either width) is
// refused with message (none: the standard one naming label), the focus put on its box. After
// the checks of the other controls, whose refusals come first.
void DDV_Required(CDataExchange* pDX, int id, const CString& value, const char* label, const char* message = nullptr);
// Whether text holds nothing but blanks, half or full width.
bool IsBlankText(const CString& text);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
