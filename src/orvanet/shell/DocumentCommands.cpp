#include "DocumentCommands.h"

#include "ShellIds.h"

namespace shell {

void RegisterDocumentCommands(COrvanetDoc& doc) {
  COrvanetDoc* d = &doc;
  const struct { UINT id; void (COrvanetDoc::*fn)(); } commands[] = {
      {ID_ROOM_DATA, &COrvanetDoc::OnRoomData},       {ID_PROJECT_INFO, &COrvanetDoc::OnProjectInfo},
      {ID_COUNTRY, &COrvanetDoc::OnCountryData},      {ID_COUNTRY_MENU, &COrvanetDoc::OnCountryData},
      {ID_YEAR_TEMP, &COrvanetDoc::OnYearTempFile},   {ID_YEAR_TEMP_MENU, &COrvanetDoc::OnYearTempFile},
      {ID_HUMIDITY, &COrvanetDoc::OnHumidityFile},    {ID_HUMIDITY_MENU, &COrvanetDoc::OnHumidityFile},
      {ID_AUTO_WEATHER, &COrvanetDoc::OnAutoWeatherFile}, {ID_SOLAR, &COrvanetDoc::OnSolarGain},
      {ID_SOLAR_MENU, &COrvanetDoc::OnSolarGain},     {ID_WALL_COMP, &COrvanetDoc::OnWallCompData},
      {ID_WALL_COMP_MENU, &COrvanetDoc::OnWallCompData}, {ID_MANUAL_CHART, &COrvanetDoc::OnManualChart},
      {ID_TOTAL, &COrvanetDoc::OnTotalLoad},          {ID_EQUIP, &COrvanetDoc::OnEquipSelect},
      {ID_FIND_RECORD, &COrvanetDoc::OnFindRecordFile}, {ID_WINTER_ON, &COrvanetDoc::OnWinterOn},
      {ID_WINTER_OFF, &COrvanetDoc::OnWinterOff},
  };
  for (const auto& c : commands) {
    auto fn = c.fn;
    doc.OnCommand(c.id, [d, fn] { (d->*fn)(); });
  }
}

}  // namespace shell
