#include "InputDlgStrings.h"

void RegisterInputDlgStrings() {
  static const bool registered = [] {
    const struct {
      UINT id;
      const char* text;
    } table[] = {
        {IDS_DLG_WALL_UNIT_KCAL, "（Kcal/h・㎡・℃)"},
        {IDS_DLG_WALL_UNIT_W, "（W/㎡・K)"},
        {IDS_DLG_WALL_U_KCAL, "U(Kcal/h㎡℃)"},
        {IDS_DLG_WALL_U_W, "U(W/㎡K)"},
        {IDS_DLG_PER_PERSON_KCAL, "(Kcal/h)/人"},
        {IDS_DLG_PER_PERSON_W, "(W)/人"},
        {IDS_DLG_SENSIBLE_KCAL, "顕熱 (Kcal/h)"},
        {IDS_DLG_SENSIBLE_W, "顕熱 (W)"},
        {IDS_DLG_LATENT_KCAL, "潜熱 (Kcal/h)"},
        {IDS_DLG_LATENT_W, "潜熱 (W)"},
        {IDS_DLG_SKIN_HINT_KCAL, "一般的には、40 ～ 60 Kcal/h・㎡位"},
        {IDS_DLG_SKIN_HINT_W, "一般的には、45 ～ 70 W/㎡ 位"},
        {IDS_DLG_SKIN_UNIT_KCAL, "単位 (Kcal/h・.㎡)"},
        {IDS_DLG_SKIN_UNIT_W, "単位 (W/㎡)"},
        {IDS_DLG_HEAT_KCAL, "(Kcal/h)"},
        {IDS_DLG_HEAT_W, "(W)"},
        {IDS_DLG_CHOOSE_ORIENT, "方位を選定してください　！"},
        {IDS_DLG_NO_HUMIDITY, "外気湿度データがありません、追加作成してください。"},
    };
    for (const auto& e : table) RegisterString(e.id, e.text);
    return true;
  }();
  (void)registered;
}

CString InputDlgString(UINT id) {
  RegisterInputDlgStrings();
  CString text;
  text.LoadString(id);
  return text;
}
