#pragma once
#include "CDialog.h"

// The program's version information.
class CAboutDlg : public CDialog {
public:
  enum { IDD = 100 };
  CAboutDlg() : CDialog(IDD) {}

protected:
  void BuildControls(CDialogLayout& layout) override;
};
