#pragma once
// String table entries of the wall construction calculator and the component dialogs.
#include "CString.h"

enum : UINT {
  IDS_WC_U_KCAL = 205,
  IDS_WC_U_W = 206,
  IDS_WC_UNIT_W = 234,
  IDS_WC_UNIT_KCAL = 236,
  IDS_WC_LAMBDA_KCAL = 237,
  IDS_WC_LAMBDA_W = 238,
  IDS_WC_BAD_DATA = 533,
  IDS_WC_DELETE_ROW = 534,
  IDS_WC_CHOOSE_TYPE = 536,
  IDS_WC_NO_NEW_COMPONENT = 537,
  IDS_WC_CODE_TAKEN = 538,
  IDS_WC_U_NOT_CALCULATED = 540,
  IDS_WC_NEW_CODE_ONLY = 547,
};

// Registers the entries above (once; later calls do nothing).
void RegisterWallCompStrings();
// The text of a string table entry.
CString WallCompString(UINT id);
