#pragma once
// The chart's own texts: messages, point names and labels, byte for byte.
#include "CString.h"

namespace hyxtext {

// Message of an input error code 1 to 17; empty for any other code.
const char* InputError(int code);

constexpr const char* kOutOfView = "データが表示範囲を超えています。";
constexpr const char* kPreheatNeeded = "予熱が必要です　！";
constexpr const char* kHotWaterTooCold = "温水の温度が低すぎます";
constexpr const char* kOffCoilTooCold =
    "Off Coil の温度が\"5.0℃以下\"になります、通常の冷水システムでは使えません。熱源選定のとき注意　！";
constexpr const char* kReheatNeeded = "再熱が必要です　！";
constexpr const char* kEndAutoMode = "自動計算を終了し、手動モードになります。";
constexpr const char* kAskWriteFile = "データをファイルに記録しますか　？";
constexpr const char* kMinSaReset1 = "設定した最低吹出温度は、自動で　[";
constexpr const char* kMinSaReset2 = "℃] に再設定しました。";
constexpr const char* kRaiseByBypass =
    "指定換気回数がシステム送風量（熱量から算出）より多い為、バイパスにより風量を増やします。";
constexpr const char* kAirChangeSet1 = "換気回数は熱量より算出した [ ";
constexpr const char* kAirChangeSet2 = " N/H ] に修正されます！";
constexpr const char* kSystemFormat = "System %d";
constexpr const char* kHiLabelKcal = "エンタルピ(Kcal/kg)";
constexpr const char* kHiLabelSi = "エンタルピ(KJ/kg)";

// Names of the points that operations make.
constexpr const char* kMix = "Mix";
constexpr const char* kHeat = "Heat";
constexpr const char* kHum = "Hum";
constexpr const char* kOff = "OFF";
constexpr const char* kSupply = "S.A";
constexpr const char* kBypass = "B.P";
constexpr const char* kRoom = "RM";
constexpr const char* kOutdoor = "OA";

}  // namespace hyxtext
