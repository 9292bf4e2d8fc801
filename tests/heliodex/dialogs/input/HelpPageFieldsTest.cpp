// The solar library's help pages give each field the range its dialog holds it to: one row per
// field, each read from the dialog in a real window and from the page the build ships. Both
// pages state latitude, longitude and their minutes in one row, in that order.
#include <gtest/gtest.h>

#include <string>

#include "CCountryDlg.h"
#include "CSunCalDlg.h"
#include "HelpPageFields.h"
#include "ScriptedPorts.h"
#include "SolarDialogFixtures.h"
#include "WindowSystem.h"

namespace {

using namespace help_fields;
using C = CCountryDlg;
using S = CSunCalDlg;

const char kPlace[] = "緯度 / 経度";
enum { kLatitude, kLongitude, kMinutes };

const Row kRows[] = {
    {"Heliodex/country.htm", Make<C>(), Edit(C::IDC_IDOD), kRange, kPlace, kLatitude},
    {"Heliodex/country.htm", Make<C>(), Edit(C::IDC_IDOF), kRange, kPlace, kMinutes},
    {"Heliodex/country.htm", Make<C>(), Edit(C::IDC_KEIDOD), kRange, kPlace, kLongitude},
    {"Heliodex/country.htm", Make<C>(), Edit(C::IDC_KEIDOF), kRange, kPlace, kMinutes},
    {"Heliodex/index.htm", Make<S>(), Edit(S::IDC_IDOD), kRange, kPlace, kLatitude},
    {"Heliodex/index.htm", Make<S>(), Edit(S::IDC_IDOF), kRange, kPlace, kMinutes},
    {"Heliodex/index.htm", Make<S>(), Edit(S::IDC_KEIDOD), kRange, kPlace, kLongitude},
    {"Heliodex/index.htm", Make<S>(), Edit(S::IDC_KEIDOF), kRange, kPlace, kMinutes},
};

TEST(HelpPageFields, EachFieldOfTheSolarPagesIsTheDialogs) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  TempFolder folder;
  solar_test::WriteText(folder.File("countrydata.cty"), std::string(solar_test::kTokyo) + solar_test::kSapporo);
  for (const Row& row : kRows) ExpectPageAgrees(row);
}

}  // namespace
