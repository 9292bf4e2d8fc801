// The U value of a layer table, the layer list with its films and the factors handed to the
// registry, the built-in materials and the number texts of the calculator.
#include <gtest/gtest.h>

#include <numeric>

#include "LayerCalc.h"
#include "MaterialTable.h"

namespace {

using wallcomp::BuildComposition;
using wallcomp::CalcU;

CThermalTransData Row(const char* name, const char* lambda, const char* thick) {
  CThermalTransData r;
  r.m_strName = name;
  r.m_strLambda = lambda;
  r.m_strThick = thick;
  r.m_dLambda = std::atof(lambda);
  r.m_dThick = std::atof(thick);
  double l = 0;
  wallcomp::LookUpMaterial(r.m_strName, l, r.m_dCapa);
  return r;
}

CThermalTransArray Table(std::initializer_list<CThermalTransData> rows) {
  CThermalTransArray t;
  for (const auto& r : rows) t.Add(r);
  return t;
}

const CThermalTransData kConcrete150 = Row("普通コンクリート", "1.410", "150");

TEST(LayerCalc, UValuesOfLayerTables) {
  struct Case {
    const char* what;
    CThermalTransArray table;
    int part;
    double U;
  };
  const Case cases[] = {
      {"150 mm concrete wall", Table({kConcrete150}), 0, 1.0 / (1 / 15.0 + 0.15 / 1.41 + 1 / 7.12)},
      {"sealed air space adds 1/5", Table({kConcrete150, Row("空気層（密閉中空層）", "5.000", "N.A")}), 0,
       1.0 / (1 / 15.0 + 0.15 / 1.41 + 0.2 + 1 / 7.12)},
      {"unsealed air space adds 1/10", Table({Row("空気層（非密閉中空層）", "10.000", "N.A")}), 3,
       1.0 / (1 / 15.0 + 0.1 + 1 / 5.27)},
      {"roof with insulation", Table({kConcrete150, Row("スタイロフォーム", "0.032", "25")}), 2,
       1.0 / (1 / 20.0 + 0.15 / 1.41 + 0.025 / 0.032 + 1 / 5.27)},
      {"floor, films only", Table({}), 1, 1.0 / (2 / 5.88)},
      {"thickness with its separators removed", Table({Row("鉄板", "47.000", "1200")}), 0,
       1.0 / (1 / 15.0 + 1.2 / 47.0 + 1 / 7.12)},
  };
  for (const Case& c : cases) {
    const wallcomp::BuildingPart& part = wallcomp::PartOf(c.part);
    double U = -1;
    EXPECT_TRUE(CalcU(c.table, part.first, part.second, U)) << c.what;
    EXPECT_NEAR(U, c.U, 1e-12) << c.what;
  }
  double U = 0;
  CalcU(Table({kConcrete150}), 15.0, 7.12, U);
  EXPECT_NEAR(U, 3.1898, 5e-5);
}

TEST(LayerCalc, RowsThatCannotCarryHeatAreRefused) {
  const CThermalTransData refused[] = {
      Row("普通コンクリート", "0.000", "150"),   // no conductivity
      Row("普通コンクリート", "-1.410", "150"),  // negative conductivity
      Row("普通コンクリート", "1.410", "0"),     // a material without thickness
      Row("普通コンクリート", "1.410", "N.A"),
      Row("空気層（密閉中空層）", "0.000", "N.A"),
  };
  for (const CThermalTransData& row : refused) {
    double U = 1;
    EXPECT_FALSE(CalcU(Table({kConcrete150, row}), 15.0, 7.12, U)) << row.m_strThick.GetString();
    EXPECT_EQ(U, 0.0);
  }
}

TEST(LayerCalc, CompositionOfTheReferenceWall) {
  const CWallComposition c = BuildComposition(Table({kConcrete150}), 15.0, 7.12);
  ASSERT_EQ(c.m_Layers.GetSize(), 3);
  EXPECT_EQ(c.m_Layers[0].m_dThick, 0.0);
  EXPECT_DOUBLE_EQ(c.m_Layers[0].m_dLambda, -1 / 7.12);
  EXPECT_EQ(c.m_Layers[1].m_dThick, 150.0);  // mm in the list
  EXPECT_EQ(c.m_Layers[1].m_dLambda, 1.41);
  EXPECT_EQ(c.m_Layers[1].m_dCapa, 481.0);
  EXPECT_DOUBLE_EQ(c.m_Layers[2].m_dLambda, -1 / 15.0);
  EXPECT_TRUE(c.m_strComposition.IsEmpty());
  const double begin[] = {0.0117, 0.1172, 0.1711, 0.1494, 0.1196};
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(c.m_dFactor[j], begin[j], 5e-5) << j;
  EXPECT_NEAR(c.m_dFactor[23], 0.0012, 5e-5);
  EXPECT_NEAR(std::accumulate(c.m_dFactor, c.m_dFactor + 24, 0.0), 1.0, 1e-9);
}

TEST(LayerCalc, AirSpacesArePureResistancesInTheFactors) {
  // A thickness typed into an air-space row does not turn its conductance into a conductivity.
  const CWallComposition typed =
      BuildComposition(Table({kConcrete150, Row("空気層（密閉中空層）", "5.000", "40")}), 15.0, 7.12);
  const CWallComposition plain =
      BuildComposition(Table({kConcrete150, Row("空気層（密閉中空層）", "5.000", "N.A")}), 15.0, 7.12);
  EXPECT_EQ(typed.m_Layers[2].m_dThick, 0.0);
  for (int j = 0; j < 24; ++j) EXPECT_DOUBLE_EQ(typed.m_dFactor[j], plain.m_dFactor[j]) << j;
  // The air space delays the heat: less arrives in the first hours than through bare concrete.
  const CWallComposition bare = BuildComposition(Table({kConcrete150}), 15.0, 7.12);
  EXPECT_NE(plain.m_dFactor[1], bare.m_dFactor[1]);
  EXPECT_NEAR(std::accumulate(plain.m_dFactor, plain.m_dFactor + 24, 0.0), 1.0, 1e-9);
}

TEST(LayerCalc, AWallWithoutHeatCapacityConductsSteadily) {
  for (const CThermalTransArray& t :
       {Table({Row("空気層（密閉中空層）", "5.000", "N.A")}), Table({}), Table({Row("不明材", "0.500", "20")})}) {
    const CWallComposition c = BuildComposition(t, 15.0, 7.12);
    EXPECT_DOUBLE_EQ(c.m_dFactor[0], 1.0);
    for (int j = 1; j < 24; ++j) EXPECT_EQ(c.m_dFactor[j], 0.0) << j;
  }
}

TEST(LayerCalc, ShownValues) {
  struct Case {
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {1.0 / (1 / 15.0 + 0.15 / 1.41 + 1 / 7.12), "   3.189"},  // cut, not rounded
      {1.0 / (1 / 15.0 + 0.15 / 1.41 + 1 / 7.12) * loadcalc::kWattPerKcal, "   3.709"},
      {1.41 * loadcalc::kWattPerKcal, "   1.639"},
      {320.0, " 320.000"},
      {1234.5, "1,234.500"},
      {0.7 * 3, "   2.100"},  // 2.0999999999999996 rounded first
  };
  for (const Case& c : cases) EXPECT_EQ(wallcomp::ShowValue(c.value), c.shown) << c.value;
}

TEST(MaterialTable, ListsAndLookUp) {
  EXPECT_EQ(wallcomp::MaterialsOf(wallcomp::kMetalList).count, 4);
  EXPECT_EQ(wallcomp::MaterialsOf(wallcomp::kNonMetalList).count, 21);
  EXPECT_EQ(wallcomp::MaterialsOf(wallcomp::kNonMetalList).offered, 20);
  EXPECT_EQ(wallcomp::MaterialsOf(wallcomp::kOtherList).count, 10);
  struct Case {
    const char* name;
    bool found;
    double lambda, capa;
  };
  const Case cases[] = {
      {"アルミ板", true, 180.0, 567.0},
      {"ブリック（シンガポール基準)", true, 0.992, 332.0},
      {"PVC床タイル", true, 0.163, 350.0},  // held but not offered
      {"ロックウール保温板１，２号", true, 0.03, 20.0},
      {"空気層（非密閉中空層）", true, 10.0, 0.0},
      {"防水アスファルトルーフィング", true, 1.054, 255.0},
      {"ブリック（シンガポール基準）", false, 0.0, 0.0},  // the closing bracket differs
      {"", false, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double lambda = -1, capa = -1;
    EXPECT_EQ(wallcomp::LookUpMaterial(c.name, lambda, capa), c.found) << c.lambda;
    EXPECT_EQ(lambda, c.lambda);
    EXPECT_EQ(capa, c.capa);
  }
  const wallcomp::MaterialList& non = wallcomp::MaterialsOf(wallcomp::kNonMetalList);
  EXPECT_STREQ(non.items[20].name, "PVC床タイル");
  EXPECT_STREQ(non.items[19].name, "カーペット");
  EXPECT_TRUE(wallcomp::IsAirSpace("空気層（密閉中空層）"));
  EXPECT_FALSE(wallcomp::IsAirSpace("グラスウール保温材（24K)"));
}

TEST(MaterialTable, PartsFixTheSurfaceCoefficients) {
  const wallcomp::BuildingPart expected[] = {
      {"壁", 15.0, 7.12, 186}, {"床", 5.88, 5.88, 189}, {"屋根", 20.0, 5.27, 188}, {"天井", 15.0, 5.27, 189}};
  for (int i = 0; i < wallcomp::kPartCount; ++i) {
    EXPECT_STREQ(wallcomp::PartOf(i).name, expected[i].name);
    EXPECT_EQ(wallcomp::PartOf(i).first, expected[i].first);
    EXPECT_EQ(wallcomp::PartOf(i).second, expected[i].second);
  }
}

}  // namespace
