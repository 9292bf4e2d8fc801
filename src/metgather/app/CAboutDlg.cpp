#include "CAboutDlg.h"

#include "DialogLayout.h"

void CAboutDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("バージョン情報 Metgather");
  layout.BeginColumn();
  layout.Label("Metgather、Version 1.0");
  layout.Label("Copyright (C) Vostrel Lab");
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDOK, "OK");
  layout.End();
  layout.End();
}
