// The main program's help pages name each field as its dialog labels it, with the range the
// dialog accepts and the value it opens with: one row per field, each read from the dialog in a
// real window and from the page the build ships.
#include <gtest/gtest.h>

#include "CAutoCalEqDlg.h"
#include "CInletAir_Dlg.h"
#include "COperateDlg.h"
#include "HelpPageFields.h"

namespace {

using namespace help_fields;
using A = CAutoCalEqDlg;
using O = COperateDlg;

const Row kRows[] = {
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_PRESSURE), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_CONTACT_FACTOR), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_MIN_AIR_CHANGE), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_MIN_SUPPLY_TEMP), kAll},
    {"Orvanet/equip.htm", Make<A>(), Edit(A::IDC_SYSTEM), kName | kDefault},
    {"Orvanet/inletair.htm", Make<CInletAir_Dlg>(), Edit(CInletAir_Dlg::IDC_CF), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_START_MONTH), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_END_MONTH), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_START_HOUR), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_END_HOUR), kName | kDefault},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_ALTITUDE), kAll},
    {"Orvanet/period.htm", Make<O>(), Edit(O::IDC_ABSORP), kAll},
};

TEST(HelpPageFields, EachFieldOfTheMainProgramsPagesIsTheDialogs) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  for (const Row& row : kRows) ExpectPageAgrees(row);
}

}  // namespace
