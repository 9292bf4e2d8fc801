#pragma once
// Texts of the chart's process, calculator and selection dialogs, byte for byte.
namespace hyxdlgtext {

// Heat and enthalpy units by the chart's unit selection.
constexpr const char* kHeatUnitKcal = "(Kcal/h)";     // 6220
constexpr const char* kHeatUnitW = "(W)";             // 6221
constexpr const char* kHiUnitKcal = "(Kcal/kg)";      // 6215
constexpr const char* kHiUnitKj = "(KJ/kg)";          // 6217
constexpr const char* kTotalKcal = "全熱量(Kcal/h)";  // 6203
constexpr const char* kTotalW = "全熱量(W)";          // 6204
constexpr const char* kSensibleKcal = "顕熱量(Kcal/h)";  // 6206
constexpr const char* kSensibleW = "顕熱量(W)";          // 6207
constexpr const char* kLatentKcal = "潜熱量(Kcal/h)";    // 6209
constexpr const char* kLatentW = "潜熱量(W)";            // 6210

// Tooltips.
constexpr const char* kTipAuto = "コイル出口状態の自動計算を行います。";  // 6010
constexpr const char* kTipReheat = "再熱の自動計算を行います。";          // 6011
constexpr const char* kTipTrial = "換気回数シミュレーションボタン";        // 6000
constexpr const char* kTipGrid = "最適な換気回数をマウスで左クリックして下さい。";  // 6001

// Messages.
constexpr const char* kMissingData = "必要なデータが入力されていません　！";  // 6103
constexpr const char* kTooManyGiven = "２つ以上のデータが入力されました。";    // 6104
constexpr const char* kNoSuchCase = "この機能はありません　！";                // 6105
constexpr const char* kBadHeat = "不正な熱量データです　！";                    // 6118
constexpr const char* kPositiveNumber = "正の数値を入力して下さい。";          // 6129
constexpr const char* kTooLarge = "値が過大です、再度入力して下さい。";        // 6130
constexpr const char* kTooSmall = "値が小さ過ぎます、再度入力して下さい。";    // 6131
constexpr const char* kNoFloorArea = "床面積が入力されていません。";            // 6132
constexpr const char* kNoCeilingHeight = "天井高が入力されていません。";        // 6133
constexpr const char* kNoMaxTotal = "最大全熱が入力されていません。";          // 6134
constexpr const char* kNoMaxSensible = "最大顕熱が入力されていません。";        // 6135
// The unit is selected only for an SHF above 0.6: a typed sensible load that gives less is named.
constexpr const char* kLowMaxShf =
    "最大SHF（最大顕熱 ÷ 最大全熱）が 0.6 以下です。\n0.6 を超えるように最大顕熱と最大全熱を入力して下さい。";

// Air-change table.
constexpr const char* kAirChangeHead = "換気回数";  // 6223
constexpr const char* kSupplyTempHead = "吹出温度";  // 6224
constexpr const char* kTooLow = "Too Low! ";

}  // namespace hyxdlgtext
