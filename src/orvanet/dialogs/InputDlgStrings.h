#pragma once
// String table entries of the room input dialogs.
#include "CString.h"

enum : UINT {
  IDS_DLG_WALL_UNIT_KCAL = 203,
  IDS_DLG_WALL_UNIT_W = 204,
  IDS_DLG_WALL_U_KCAL = 205,
  IDS_DLG_WALL_U_W = 206,
  IDS_DLG_PER_PERSON_KCAL = 207,
  IDS_DLG_PER_PERSON_W = 208,
  IDS_DLG_SENSIBLE_KCAL = 209,
  IDS_DLG_SENSIBLE_W = 210,
  IDS_DLG_LATENT_KCAL = 211,
  IDS_DLG_LATENT_W = 212,
  IDS_DLG_SKIN_HINT_KCAL = 213,
  IDS_DLG_SKIN_HINT_W = 214,
  IDS_DLG_SKIN_UNIT_KCAL = 215,
  IDS_DLG_SKIN_UNIT_W = 216,
  IDS_DLG_HEAT_KCAL = 316,
  IDS_DLG_HEAT_W = 317,
  IDS_DLG_CHOOSE_ORIENT = 535,
  IDS_DLG_NO_HUMIDITY = 545,
};

// Registers the entries above (once; later calls do nothing).
void RegisterInputDlgStrings();
// The text of a string table entry.
CString InputDlgString(UINT id);
