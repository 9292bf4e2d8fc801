#include "DrawTypes.h"

#include <cstdio>

#include "CDC.h"

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face ? face : "");
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int tenthsOfPoint, const char* face, CDC* dc) {
  LOGFONT lf;
  // Points to logical units through the context's mapping (pixels on the screen without one).
  const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
  CPoint p(0, tenthsOfPoint * dpi / 720);
  if (dc) {
    CPoint origin(0, 0);
    dc->DPtoLP(&p);
    dc->DPtoLP(&origin);
    p.y = p.y - origin.y;
  }
  lf.lfHeight = -(p.y < 0 ? -p.y : p.y);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face ? face : "");
  return CreateFontIndirect(&lf);
}
