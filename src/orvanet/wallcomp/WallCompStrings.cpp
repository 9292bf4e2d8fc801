#include "WallCompStrings.h"

void RegisterWallCompStrings() {
  static const bool done = [] {
    RegisterString(IDS_WC_U_KCAL, "U(Kcal/h㎡℃)");
    RegisterString(IDS_WC_U_W, "U(W/㎡K)");
    RegisterString(IDS_WC_UNIT_W, "(W/㎡・K)");
    RegisterString(IDS_WC_UNIT_KCAL, "(Kcal/h・㎡・℃)");
    RegisterString(IDS_WC_LAMBDA_KCAL, "λ (Kcal/h・mK)");
    RegisterString(IDS_WC_LAMBDA_W, "λ (W/mK)");
    RegisterString(IDS_WC_BAD_DATA, "不正なデータが入力されました　！");
    RegisterString(IDS_WC_DELETE_ROW, " [ %d ] 行を削除します。 ! ");
    RegisterString(IDS_WC_CHOOSE_TYPE, "タイプを選定してください　！");
    RegisterString(IDS_WC_NO_NEW_COMPONENT,
                   "空白のデータ行若しくは、応答係数が計算されていません、「熱貫流詳細」ボタンで計算してください。");
    RegisterString(IDS_WC_CODE_TAKEN, "コード名が重複、若しくは入力されていません。");
    RegisterString(IDS_WC_U_NOT_CALCULATED, "熱貫流値が計算されていません、計算ボタンを押して下さい。");
    RegisterString(IDS_WC_NEW_CODE_ONLY, "「新規コード番号」以外は手動でのデータ入力ができません！");
    return true;
  }();
  (void)done;
}

CString WallCompString(UINT id) {
  RegisterWallCompStrings();
  CString text;
  text.LoadString(id);
  return text;
}
