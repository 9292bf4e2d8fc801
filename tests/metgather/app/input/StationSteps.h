#pragma once
// What the downloader's input tests share: the agency's day page served from the local server, and
// the station dialog answered as the user answers it.
#include <gtest/gtest.h>
#include <wx/ctrlsub.h>
#include <wx/itemid.h>

#include <fstream>
#include <iterator>
#include <string>

#include "CSelectBlkDlg.h"
#include "LocalHttpServer.h"
#include "ProgramSteps.h"
#include "WindowSteps.h"
#include "WxText.h"

namespace station_steps {

// The stored day page with every hour observed. The stored page marks some cells as not observed
// (hour 6's dry bulb and humidity, hour 8's humidity); served for every day, those hours would be
// missing in every year, and such a year is refused. They read 20 here.
inline std::string ObservedDayPage() {
  std::ifstream in(METGATHER_TEST_DATA "/hourly_full.html", std::ios::binary);
  std::string page(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
  for (const char* mark : {"///", "\xC3\x97", ""}) {  // the last: an empty cell
    const std::string cell = std::string("class=\"data_0_0\">") + mark + "<";
    for (std::size_t at; (at = page.find(cell)) != std::string::npos;)
      page.replace(at, cell.size(), "class=\"data_0_0\">20<");
  }
  return page;
}

// The server's answers: page for every day page of the station; no statistics index.
inline LocalHttpServer::Handler EveryDayPage(const std::string& page) {
  return [page](const std::string& target) {
    HttpReply r;
    if (target.find("hourly_s1.php") == std::string::npos) r.status = 404;
    else r.body = page;
    return r;
  };
}

// The station dialog answered: Tokyo, one year, then OK. shot, when given, names a screenshot of
// the dialog so filled in.
inline void ChooseTokyoForAYear(CSelectBlkDlg& dlg, const char* shot = nullptr) {
  auto* places = dynamic_cast<wxItemContainer*>(dlg.GetDlgItem(CSelectBlkDlg::IDC_COUNTRY_COMBO)->GetWx());
  ASSERT_NE(places, nullptr);
  const int tokyo = places->FindString(gui::ToWx("日本-東京"));
  ASSERT_NE(tokyo, wxNOT_FOUND);
  window_steps::PickItem(*dlg.GetDlgItem(CSelectBlkDlg::IDC_COUNTRY_COMBO), tokyo);
  window_steps::PickItem(*dlg.GetDlgItem(CSelectBlkDlg::IDC_SPAN_COMBO), 0);
  if (shot) program_steps::Screenshot(dlg.GetWxDialog(), "metgather", shot);
  window_steps::RealClick(dlg.GetDlgItem(IDOK)->GetWx());
}

}  // namespace station_steps
