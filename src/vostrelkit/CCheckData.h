#pragma once
// Numbers typed and shown as text, and the nine orientation codes.
#include "CString.h"

class CCheckData {
public:
  CCheckData() {}
  CCheckData(const CCheckData&) {}
  CCheckData& operator=(const CCheckData&) { return *this; }
  virtual ~CCheckData();

  // 1 when text is an acceptable number (optional thousands commas, sign, one point), else 0.
  int Inspect_nData(CString text) const;
  // The value of text with its commas removed; no check (run Inspect_nData first).
  double atof_e(CString text) const;
  // value with thousands commas and `digits` fraction digits, cut rather than rounded.
  CString nci(int digits, double value) const;
  // 1 when text is exactly one of the orientation codes, else 0.
  int Inspection_Orient(CString text) const;
  // Index 0 to 8 of the orientation code (letter case ignored), -1 when it is none.
  int OrientSorting(const char* text) const;

private:
  CString add_cam(double value) const;
  CString separate_upper(double value) const;
  CString separate_lower(int digits, double value) const;
};
