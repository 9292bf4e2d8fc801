// The layer calculation dialog without a window: materials chosen from the lists, thicknesses,
// insertion, Calc, cell edits, deletion and what OK hands over.
#include <gtest/gtest.h>

#include <numeric>

#include "CThermalTransDlg.h"
#include "OrvanetPictures.h"
#include "ScriptedPorts.h"

namespace {

constexpr int kMetal = 0, kNonMetal = 1, kOther = 2;
const char kBadData[] = "不正なデータが入力されました　！";

struct LayerDlg : CThermalTransDlg {
  explicit LayerDlg(int unit = 0) {
    m_nUnit = unit;
    OnInitDialog();
  }
  CString Cell(int row, int col) { return m_grid.GetTextMatrix(row, col); }
  bool Enabled(int id) { return GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  CString Shown(int id) { return GetDlgItemText(id); }
  // Chooses a material and, unless it is an air space, types its thickness; Enter inserts.
  void Insert(int list, int index, const char* thick = nullptr) {
    m_comboMaterial[list].Choose(index);
    if (thick) m_editThick.Type(thick);
    SendKey(VK_RETURN);
  }
};

TEST(ThermalTransDlg, OpensAsAWallWithEmptyTableAndFilledLists) {
  LayerDlg dlg;
  EXPECT_EQ(dlg.GetWindowText(), "熱貫流詳細計算");
  EXPECT_EQ(dlg.m_grid.GetRows(), 10);
  EXPECT_EQ(dlg.m_grid.GetCols(), 4);
  EXPECT_EQ(dlg.Cell(0, 1), "材料名");
  EXPECT_EQ(dlg.Cell(0, 2), "λ (Kcal/h・mK)");
  EXPECT_EQ(dlg.Cell(0, 3), "厚み(mm)");
  EXPECT_EQ(dlg.m_grid.GetColWidth(1), 4000);
  EXPECT_EQ(dlg.m_comboPart.GetCount(), 4);
  EXPECT_EQ(dlg.m_comboPart.GetCurSel(), 0);
  EXPECT_EQ(dlg.m_dFirst, 15.0);
  EXPECT_EQ(dlg.m_dSecond, 7.12);
  EXPECT_EQ(dlg.m_comboMaterial[kMetal].GetCount(), 4);
  EXPECT_EQ(dlg.m_comboMaterial[kNonMetal].GetCount(), 20);
  EXPECT_EQ(dlg.m_comboMaterial[kOther].GetCount(), 10);
  EXPECT_EQ(dlg.Shown(CThermalTransDlg::IDC_UNIT_LABEL), "(Kcal/h・㎡・℃)");
  EXPECT_FALSE(dlg.Enabled(CThermalTransDlg::IDC_INSERT));
  EXPECT_FALSE(dlg.Enabled(CThermalTransDlg::IDC_CALC));
  EXPECT_EQ(dlg.m_toolTip.GetToolText(&dlg.m_editThick), "材料の厚み（ｍｍ｝を設定して下さい。");
  EXPECT_EQ(dlg.m_nCurRow, 1);

  LayerDlg si(1);
  EXPECT_EQ(si.Cell(0, 2), "λ (W/mK)");
  EXPECT_EQ(si.Shown(CThermalTransDlg::IDC_UNIT_LABEL), "(W/㎡・K)");
}

TEST(ThermalTransDlg, ConcreteWallGivesTheReferenceUInEitherUnit) {
  struct Case {
    int unit;
    const char* lambda;
    const char* u;
  };
  // The U is rounded to three decimals as the registry shows it.
  for (const Case& c : {Case{0, "   1.410", "   3.190"}, Case{1, "   1.639", "   3.709"}}) {
    LayerDlg dlg(c.unit);
    dlg.m_comboMaterial[kNonMetal].Choose(2);
    EXPECT_FALSE(dlg.Enabled(CThermalTransDlg::IDC_INSERT));
    dlg.m_editThick.Type("150");
    EXPECT_TRUE(dlg.Enabled(CThermalTransDlg::IDC_INSERT));
    EXPECT_EQ(dlg.m_nInsert, 0);
    dlg.ClickButton(CThermalTransDlg::IDC_INSERT);
    EXPECT_EQ(dlg.Cell(1, 1), "普通コンクリート");
    EXPECT_EQ(dlg.Cell(1, 2), c.lambda);
    EXPECT_EQ(dlg.Cell(1, 3), "150");
    ASSERT_EQ(dlg.m_TransArray.GetSize(), 1);
    EXPECT_EQ(dlg.m_TransArray[0].m_strLambda, "1.410");
    EXPECT_EQ(dlg.m_TransArray[0].m_dCapa, 481.0);
    EXPECT_EQ(dlg.m_TransArray[0].m_dThick, 150.0);
    EXPECT_EQ(dlg.m_comboMaterial[kNonMetal].GetCurSel(), -1);
    EXPECT_EQ(dlg.m_editThick.GetWindowText(), "");
    EXPECT_FALSE(dlg.Enabled(CThermalTransDlg::IDC_INSERT));
    EXPECT_TRUE(dlg.Enabled(CThermalTransDlg::IDC_CALC));
    EXPECT_EQ(dlg.m_nInsert, 1);
    dlg.ClickButton(CThermalTransDlg::IDC_CALC);
    EXPECT_NEAR(dlg.m_dU, 3.1898, 5e-5);  // kcal whatever is shown
    EXPECT_EQ(dlg.Shown(CThermalTransDlg::IDC_U_VALUE), c.u);
    EXPECT_EQ(dlg.FocusedId(), CThermalTransDlg::IDC_COMPOSITION);
  }
}

TEST(ThermalTransDlg, ChoosingAMaterialClearsTheOtherListsAndAirSpacesNeedNoThickness) {
  LayerDlg dlg;
  dlg.m_comboMaterial[kMetal].Choose(0);
  dlg.m_comboMaterial[kOther].Choose(0);
  EXPECT_EQ(dlg.m_comboMaterial[kMetal].GetCurSel(), -1);
  EXPECT_EQ(dlg.m_strMaterial, "空気層（密閉中空層）");
  EXPECT_TRUE(dlg.m_editThick.IsReadOnly());
  EXPECT_TRUE(dlg.Enabled(CThermalTransDlg::IDC_INSERT));
  EXPECT_EQ(dlg.m_nInsert, 0);
  dlg.SendKey(VK_RETURN);
  EXPECT_EQ(dlg.Cell(1, 3), "N.A");
  EXPECT_EQ(dlg.Cell(1, 2), "   5.000");
  dlg.m_comboMaterial[kMetal].Choose(2);
  EXPECT_FALSE(dlg.m_editThick.IsReadOnly());
  EXPECT_FALSE(dlg.Enabled(CThermalTransDlg::IDC_INSERT));
  EXPECT_TRUE(dlg.SendKey(VK_RETURN));  // consumed, nothing to insert yet
  EXPECT_EQ(dlg.m_TransArray.GetSize(), 1);
  EXPECT_FALSE(dlg.IsEnded());
}

TEST(ThermalTransDlg, RefusedThicknessesShowTheMessageAndEmptyTheEdit) {
  LayerDlg dlg;
  dlg.m_comboMaterial[kNonMetal].Choose(2);
  ScriptedMessageBox box;
  for (const char* text : {"1a", "-5", "1.2.3"}) {
    box.Expect(kBadData, IDOK, MB_ICONEXCLAMATION);
    dlg.m_editThick.Type(text);
    EXPECT_EQ(dlg.m_editThick.GetWindowText(), "") << text;
    EXPECT_FALSE(dlg.Enabled(CThermalTransDlg::IDC_INSERT)) << text;
  }
  dlg.m_editThick.Type("1,200");
  dlg.SendKey(VK_RETURN);
  EXPECT_EQ(dlg.Cell(1, 3), "1,200");
  EXPECT_EQ(dlg.m_TransArray[0].m_strThick, "1200");
  EXPECT_EQ(dlg.m_TransArray[0].m_dThick, 1200.0);
}

TEST(ThermalTransDlg, InsertingOrDeletingAfterCalcAsksForANewCalculation) {
  LayerDlg dlg;
  dlg.Insert(kNonMetal, 2, "150");
  dlg.ClickButton(CThermalTransDlg::IDC_CALC);
  ASSERT_NE(dlg.m_dU, 0.0);
  dlg.Insert(kOther, 6, "25");
  EXPECT_EQ(dlg.m_dU, 0.0);
  EXPECT_EQ(dlg.Shown(CThermalTransDlg::IDC_U_VALUE), "");
  ScriptedMessageBox box;
  box.Expect("熱貫流値が計算されていません、計算ボタンを押して下さい。", IDOK, MB_ICONEXCLAMATION);
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());

  dlg.ClickButton(CThermalTransDlg::IDC_CALC);
  box.Expect(" [ 2 ] 行を削除します。 ! ", IDNO, MB_YESNO);
  dlg.m_grid.DblClickAt(2, 0);
  EXPECT_EQ(dlg.m_TransArray.GetSize(), 2);
  EXPECT_EQ(dlg.m_dU, 0.0);  // whatever the answer
  dlg.ClickButton(CThermalTransDlg::IDC_CALC);
  box.Expect(" [ 2 ] 行を削除します。 ! ", IDYES, MB_YESNO);
  dlg.m_grid.DblClickAt(2, 0);
  EXPECT_EQ(dlg.m_TransArray.GetSize(), 1);
  EXPECT_EQ(dlg.Cell(2, 1), "");
  EXPECT_EQ(dlg.m_dU, 0.0);
}

// A U once calculated follows the part picked: it is never the U of another part's coefficients.
TEST(ThermalTransDlg, ThePartChangesTheCoefficientsAndTheShownU) {
  LayerDlg dlg;
  dlg.m_comboPart.Choose(1);
  EXPECT_EQ(dlg.m_dU, 0.0) << "nothing calculated, nothing shown";
  EXPECT_EQ(dlg.Shown(CThermalTransDlg::IDC_U_VALUE), "");
  dlg.m_comboPart.Choose(0);
  dlg.Insert(kNonMetal, 2, "150");
  dlg.ClickButton(CThermalTransDlg::IDC_CALC);
  EXPECT_EQ(dlg.Shown(CThermalTransDlg::IDC_U_VALUE), "   3.190");
  const struct {
    int part;
    double first, second;
    const char* shown;
  } parts[] = {{2, 20.0, 5.27, "   2.889"}, {1, 5.88, 5.88, "   2.240"}, {3, 15.0, 5.27, "   2.756"}, {0, 15.0, 7.12, "   3.190"}};
  for (const auto& p : parts) {
    dlg.m_comboPart.Choose(p.part);
    EXPECT_EQ(dlg.m_dFirst, p.first);
    EXPECT_EQ(dlg.m_dSecond, p.second);
    EXPECT_NEAR(dlg.m_dU, 1 / (1 / p.first + 0.15 / 1.41 + 1 / p.second), 1e-12) << p.part;
    EXPECT_EQ(dlg.Shown(CThermalTransDlg::IDC_U_VALUE), p.shown) << p.part;
  }
}

TEST(ThermalTransDlg, ThePictureControlShowsThePartsPicture) {
  LayerDlg dlg;
  const struct { int part; UINT picture; } parts[] = {
      {0, IDB_PART_WALL}, {1, IDB_PART_FLOOR}, {2, IDB_PART_ROOF}, {3, IDB_PART_FLOOR}};
  for (const auto& p : parts) {
    if (p.part != 0) dlg.m_comboPart.Choose(p.part);
    CBitmap expected;
    ASSERT_TRUE(expected.LoadBitmap(p.picture)) << p.picture;
    const platform::Bitmap& shown = dlg.m_staticPicture.GetBitmap();
    EXPECT_EQ(shown.width, expected.GetSize().cx) << p.part;
    EXPECT_EQ(shown.height, expected.GetSize().cy) << p.part;
    EXPECT_EQ(shown.pixels, expected.GetPicture().pixels) << p.part;
  }
}

TEST(ThermalTransDlg, TypedRowsFindTheirMaterialByName) {
  struct Case {
    const char* name;
    const char* lambda;
    const char* thick;
    double capa;
    const char* shownThick;
  };
  const Case cases[] = {
      {"pvc床タイル", "0.163", "3", 350.0, " 3"},  // upper-cased, then found
      {"杉板", "0.12", "12.7", 0.0, "12"},        // no list: no capacity, the typed conductivity
  };
  for (const Case& c : cases) {
    LayerDlg dlg;
    dlg.m_edit.Type(c.name);
    dlg.SendKey(VK_RIGHT);
    dlg.m_edit.Type(c.lambda);
    EXPECT_EQ(dlg.m_TransArray.GetSize(), 0);  // stored only when the row is complete
    dlg.SendKey(VK_RIGHT);
    dlg.m_edit.Type(c.thick);
    ASSERT_EQ(dlg.m_TransArray.GetSize(), 1) << c.name;
    EXPECT_EQ(dlg.Cell(1, 3), c.shownThick);
    EXPECT_EQ(dlg.m_TransArray[0].m_dCapa, c.capa);
    EXPECT_NEAR(dlg.m_TransArray[0].m_dLambda, std::atof(c.lambda), 1e-12);
  }
  LayerDlg dlg;
  dlg.SendKey(VK_RIGHT);
  ScriptedMessageBox box;
  box.Expect("熱伝導率は 0 から 500 までの数値を入力してください。");
  dlg.m_edit.Type("-0.5");
  EXPECT_EQ(dlg.m_edit.GetWindowText(), "");
  EXPECT_EQ(dlg.Cell(1, 2), "");
}

TEST(ThermalTransDlg, EditingALayerAfterCalcClearsU) {
  LayerDlg dlg;
  dlg.Insert(kNonMetal, 2, "150");
  dlg.ClickButton(CThermalTransDlg::IDC_CALC);
  dlg.m_grid.MouseDownAt(1, 3);
  dlg.m_edit.Type("200");
  EXPECT_EQ(dlg.m_TransArray[0].m_dThick, 200.0);
  EXPECT_EQ(dlg.m_dU, 0.0);
}

TEST(ThermalTransDlg, OkHandsOverUTextAndTheComposition) {
  LayerDlg dlg;
  dlg.Insert(kNonMetal, 2, "150");
  dlg.ClickButton(CThermalTransDlg::IDC_CALC);
  ScriptedMessageBox box;
  box.Expect("30 文字以内で入力してください。");
  dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "普通コンクリート１５０ｍｍ厚の外壁");  // 34 bytes
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  box.Expect(kBadData, IDOK, MB_ICONEXCLAMATION);
  dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "RC150,外壁");
  dlg.ClickButton(IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "RC150 外壁");
  dlg.ClickButton(IDOK);
  ASSERT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_strComposition, "RC150 外壁");
  EXPECT_EQ(dlg.m_Composition.m_Layers.GetSize(), 3);
  EXPECT_NEAR(dlg.m_Composition.m_dFactor[1], 0.1172, 5e-5);
  EXPECT_NEAR(std::accumulate(dlg.m_Composition.m_dFactor, dlg.m_Composition.m_dFactor + 24, 0.0), 1.0, 1e-9);
}

TEST(ThermalTransDlg, TheTableStopsAtFortyEightLayers) {
  LayerDlg dlg;
  for (int i = 0; i < 48; ++i) dlg.Insert(kMetal, 2, "1");
  ASSERT_EQ(dlg.m_TransArray.GetSize(), 48);
  EXPECT_EQ(dlg.m_grid.GetRows(), 50);  // one empty row below the layers
  EXPECT_EQ(dlg.m_grid.GetTextMatrix(49, 0), "49");
  ScriptedMessageBox box;
  box.Expect("材料は 48 層まで入力できます。", IDOK, MB_ICONEXCLAMATION);
  dlg.Insert(kMetal, 2, "1");
  EXPECT_EQ(dlg.m_TransArray.GetSize(), 48);
  box.Expect("材料は 48 層まで入力できます。", IDOK, MB_ICONEXCLAMATION);
  dlg.m_grid.MouseDownAt(49, 1);
  dlg.m_edit.Type("鉄板");
  EXPECT_EQ(dlg.Cell(49, 1), "");
  dlg.ClickButton(CThermalTransDlg::IDC_CALC);
  dlg.SetDlgItemText(CThermalTransDlg::IDC_COMPOSITION, "鉄板48枚");
  dlg.ClickButton(IDOK);
  EXPECT_EQ(dlg.GetModalResult(), IDOK);
  EXPECT_EQ(dlg.m_Composition.m_Layers.GetSize(), 50);
}

}  // namespace
