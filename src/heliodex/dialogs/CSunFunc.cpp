#include "CSunFunc.h"

#include "CYearTempDlg.h"

CSunFunc::~CSunFunc() = default;

void CSunFunc::GetYearTemp() {
  CYearTempDlg dlg(nullptr);
  dlg.DoModal();
}
