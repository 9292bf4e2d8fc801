#pragma once
// Command ids of the main window's menu and toolbar (the bars' own are the frame's).
#include "CString.h"

namespace shell {
enum : UINT {
  ID_FILE_NEW = 57600, ID_FILE_OPEN = 57601, ID_FILE_SAVE = 57603, ID_FILE_SAVE_AS = 57604,
  ID_FILE_PAGE_SETUP = 57606, ID_FILE_PRINT = 57607, ID_FILE_SEND_MAIL = 57612, ID_FILE_MRU = 57616,
  ID_APP_ABOUT = 57664, ID_APP_EXIT = 57665, ID_HELP_FINDER = 57667, ID_CONTEXT_HELP = 57669,
  ID_HELP = 57670, ID_DEFAULT_HELP = 57671,
  ID_REPORT_PRINT = 32022, ID_REPORT_PREVIEW = 32021, ID_UNIT_SELECTOR = 109,
  ID_SOLAR = 32002, ID_YEAR_TEMP = 32003, ID_COUNTRY = 32004, ID_WALL_COMP = 32005,
  ID_TOTAL = 32006, ID_EQUIP = 32007, ID_FONT8 = 32010, ID_FONT10 = 32011, ID_PROJECT_INFO = 32012,
  ID_MANUAL_CHART = 32013, ID_COUNTRY_MENU = 32014, ID_YEAR_TEMP_MENU = 32015, ID_SOLAR_MENU = 32016,
  ID_WALL_COMP_MENU = 32017, ID_ROOM_DATA = 32020, ID_FIND_RECORD = 32026, ID_WINTER_OFF = 32027,
  ID_WINTER_ON = 32028, ID_HUMIDITY = 32030, ID_HUMIDITY_MENU = 33001, ID_AUTO_WEATHER = 33006,
  // The unit selector's two entries as view menu items, for a window too narrow to show it.
  ID_UNIT_KCAL_MENU = 32040, ID_UNIT_SI_MENU = 32041
};

// Window title, document file type and the status bar's idle prompt.
extern const char kAppTitle[];
extern const char kFileFilter[];
extern const char kFileExt[];
extern const char kIdlePrompt[];
extern const char kUnitKcal[];
extern const char kUnitSi[];
}  // namespace shell
