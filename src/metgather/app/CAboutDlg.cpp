#include "CAboutDlg.h"

#include "DialogLayout.h"

void CAboutDlg::BuildControls(CDialogLayout& layout) {
  layout.Caption("バージョン情報 Metgather");
  layout.BeginColumn();
  // Wide enough for the whole caption beside the title bar's buttons.
  layout.Text(0, "Metgather、Version 1.0", 40);
  layout.Label("Copyright (C) Vostrel Lab");
  layout.BeginRow();
  layout.Stretch();
  layout.Button(IDOK, "OK");
  layout.End();
  layout.End();
}
