#pragma once
// Drawing objects as the class library has them: pens, brushes, fonts (with their logical
// description) and the constants of the device context.
#include <cstring>

#include "WinTypes.h"

enum : int {
  MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5,
  MM_TWIPS = 6, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8
};
enum : int { LOGPIXELSX = 88, LOGPIXELSY = 90, HORZRES = 8, VERTRES = 10, HORZSIZE = 4, VERTSIZE = 6 };
enum : UINT {
  TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
  TA_NOUPDATECP = 0, TA_UPDATECP = 1
};
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5 };
enum : int {
  FW_NORMAL = 400, FW_BOLD = 700, SHIFTJIS_CHARSET = 128, DEFAULT_CHARSET = 1,
  FF_SWISS = 0x20, FF_MODERN = 0x30, DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2
};
enum : int {
  WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
  NULL_BRUSH = 5, HOLLOW_BRUSH = NULL_BRUSH, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8
};

struct LOGFONT {
  int lfHeight = 0;  // logical units; negative: the character height
  int lfWidth = 0;
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = 0;
  BYTE lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
  BYTE lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};

class CGdiObject {
public:
  virtual ~CGdiObject() = default;
};

class CPen : public CGdiObject {
public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour) {
    m_style = style; m_width = width; m_colour = colour; m_created = true;
    return TRUE;
  }
  int m_style = PS_SOLID, m_width = 0;
  COLORREF m_colour = 0;
  bool m_created = false;
};

class CBrush : public CGdiObject {
public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
  BOOL CreateSolidBrush(COLORREF colour) { m_colour = colour; m_null = false; return TRUE; }
  COLORREF m_colour = RGB(255, 255, 255);
  bool m_null = false;
};

class CDC;
class CFont : public CGdiObject {
public:
  BOOL CreateFontIndirect(const LOGFONT* lf) { m_lf = *lf; m_created = true; return TRUE; }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, const char* face);
  // Size in tenths of a point, converted with the context's resolution (screen when null).
  BOOL CreatePointFont(int tenthsOfPoint, const char* face, CDC* dc = nullptr);
  BOOL DeleteObject() { m_created = false; return TRUE; }
  const LOGFONT& Log() const { return m_lf; }
  bool m_created = false;

private:
  LOGFONT m_lf;
};
