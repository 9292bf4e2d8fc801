#include <gtest/gtest.h>

#include <cmath>

#include "CCheckData.h"
#include "ScriptedPorts.h"

namespace {

struct TextCase {
  const char* text;
  int accepted;
};

class InspectNData : public ::testing::TestWithParam<TextCase> {};

TEST_P(InspectNData, AcceptsOrRejects) {
  CCheckData check;
  EXPECT_EQ(GetParam().accepted, check.Inspect_nData(GetParam().text)) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(WhiteSpace, InspectNData, ::testing::Values(
    TextCase{"", 0}, TextCase{"   ", 0}, TextCase{" 12", 1}, TextCase{"\t12", 1}, TextCase{"12 ", 0}));

INSTANTIATE_TEST_SUITE_P(Commas, InspectNData, ::testing::Values(
    TextCase{"1,234", 1}, TextCase{"12,345,678", 1}, TextCase{"1234,567", 1}, TextCase{"1,2345", 1},
    TextCase{"1,234,5678", 1},  // groups may be skipped: 8 apart
    TextCase{",567", 1}, TextCase{"1,23", 0}, TextCase{"1,2,345", 0}, TextCase{"1,234,56", 0},
    TextCase{",", 0}, TextCase{"1,234.5", 1}));

INSTANTIATE_TEST_SUITE_P(SignsAndPoints, InspectNData, ::testing::Values(
    TextCase{"-5", 1}, TextCase{"+5", 1}, TextCase{".5", 1}, TextCase{"5.", 1}, TextCase{"-5.", 1},
    TextCase{"-.5", 0}, TextCase{"--5", 0}, TextCase{"5..0", 0}, TextCase{"1.2.3", 0}, TextCase{"1e3", 0},
    TextCase{"-", 1}, TextCase{"+", 1}, TextCase{".", 1}, TextCase{".5.2", 1}, TextCase{"5-", 0},
    TextCase{"a5", 0}));

// Full-width digits: each byte of a double-byte character is never a digit.
INSTANTIATE_TEST_SUITE_P(DoubleByte, InspectNData, ::testing::Values(
    TextCase{"１２３", 0}, TextCase{"1２", 0}));

struct ValueCase {
  const char* text;
  double value;
};

class AtofE : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AtofE, ReadsWithoutCommas) {
  CCheckData check;
  EXPECT_DOUBLE_EQ(GetParam().value, check.atof_e(GetParam().text)) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(Texts, AtofE, ::testing::Values(
    ValueCase{"1,234.5", 1234.5}, ValueCase{",567", 567}, ValueCase{"12abc", 12}, ValueCase{"abc", 0},
    ValueCase{"-", 0}, ValueCase{"+", 0}, ValueCase{".", 0}, ValueCase{".5.2", 0.5},
    ValueCase{"  -12,345.25", -12345.25}, ValueCase{"1e3", 1000}));

TEST(AtofE, ReadsOnlyTheFirst254Characters) {
  CCheckData check;
  CString text = CString('0', 253) + "12";  // the "2" is character 255
  EXPECT_DOUBLE_EQ(1, check.atof_e(text));
}

// A text the reader would cut is no number: 298 zeros then 55 would be read as 0.
TEST(InspectNData, RefusesATextLongerThanAtofEReads) {
  CCheckData check;
  EXPECT_EQ(0, check.Inspect_nData(CString('0', 298) + "55"));
  EXPECT_EQ(0, check.Inspect_nData(CString('0', 253) + "12"));
  EXPECT_EQ(1, check.Inspect_nData(CString('0', 252) + "12"));
}

struct NciCase {
  int digits;
  double value;
  const char* text;
};

class Nci : public ::testing::TestWithParam<NciCase> {};

TEST_P(Nci, GroupsAndCuts) {
  CCheckData check;
  EXPECT_EQ(GetParam().text, Printable(check.nci(GetParam().digits, GetParam().value)))
      << GetParam().digits << ", " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, Nci, ::testing::Values(
    NciCase{0, 1234.9, "1,234"}, NciCase{2, 1234.5678, "1,234.56"}, NciCase{1, 2.96, "2.9"},
    NciCase{2, 0.05, "0.05"}, NciCase{1, -0.5, "-0.5"}, NciCase{0, -0.5, "-0"}, NciCase{2, 3, "3.00"},
    NciCase{3, 123456, "123,456.000"}, NciCase{0, 100, "100"}, NciCase{1, -1234.56, "-1,234.5"}));

INSTANTIATE_TEST_SUITE_P(EdgeValues, Nci, ::testing::Values(
    NciCase{2, 0.96, "0.96"},             // stored a hair below, still shows its decimal fraction
    NciCase{0, -0.0, "0"},                // negative zero has no sign
    NciCase{0, 1234567, "1,234,567"}, NciCase{0, 12, "12"}, NciCase{0, 0, "0"},
    NciCase{15, 0.5, "0.500000000000"},     // the fraction text is only twelve digits long
    NciCase{4, 0.0001, "0.0001"},
    NciCase{2, 2.9999999999999, "2.99"}));  // rounds to one at the twelfth digit: never carried

TEST(Nci, KeepsTheFirstFiftyDigitsOfAHugeIntegerPart) {
  CCheckData check;
  // 2^200 has 61 digits: 16069380442589902755419620923411626025222029937827 92835301376
  EXPECT_EQ("-16,069,380,442,589,902,755,419,620,923,411,626,025,222,029,937,827",
            Printable(check.nci(0, -std::ldexp(1.0, 200))));
}

struct OrientCase {
  const char* text;
  int index;
};

class OrientSorting : public ::testing::TestWithParam<OrientCase> {};

TEST_P(OrientSorting, IgnoresCase) {
  CCheckData check;
  EXPECT_EQ(GetParam().index, check.OrientSorting(GetParam().text)) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(Codes, OrientSorting, ::testing::Values(
    OrientCase{"N", 0}, OrientCase{"NE", 1}, OrientCase{"E", 2}, OrientCase{"SE", 3}, OrientCase{"S", 4},
    OrientCase{"SW", 5}, OrientCase{"W", 6}, OrientCase{"NW", 7}, OrientCase{"H", 8}, OrientCase{"sw", 5},
    OrientCase{"nW", 7}, OrientCase{"X", -1}, OrientCase{"", -1}, OrientCase{" SW", -1}, OrientCase{nullptr, -1}));

class InspectionOrient : public ::testing::TestWithParam<OrientCase> {};

TEST_P(InspectionOrient, IsExact) {
  CCheckData check;
  EXPECT_EQ(GetParam().index, check.Inspection_Orient(GetParam().text)) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(Codes, InspectionOrient, ::testing::Values(
    OrientCase{"SW", 1}, OrientCase{"H", 1}, OrientCase{"NW", 1}, OrientCase{"sw", 0}, OrientCase{" SW", 0},
    OrientCase{"SW ", 0}, OrientCase{"", 0}, OrientCase{"NNE", 0}));

}  // namespace
