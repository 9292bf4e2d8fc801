#include "MaterialTable.h"

namespace wallcomp {

namespace {

const Material kMetals[] = {
    {"アルミ板", 180.0, 567.0},
    {"銅板", 320.0, 819.0},
    {"鉄板", 47.0, 821.0},
    {"ステンレス鋼", 13.0, 766.0},
};

const Material kNonMetals[] = {
    {"ブリック（シンガポール基準)", 0.992, 332.0},
    {"軽量コンクリート１種", 0.7, 447.0},
    {"普通コンクリート", 1.41, 481.0},
    {"ALC板", 0.11, 156.0},
    {"モルタル（セメント）", 0.93, 551.0},
    {"モルタル（パーライト）", 0.31, 380.0},
    {"タイル", 1.1, 624.0},
    {"大理石", 2.4, 561.0},
    {"グラナイト", 2.5, 562.0},
    {"合板・化粧板", 0.16, 266.0},
    {"木材（中量材）", 0.15, 155.0},
    {"木材（重量材）", 0.16, 186.0},
    {"板ガラス", 0.68, 483.0},
    {"スレート", 1.2, 435.0},
    {"プラスタボード(PB)", 0.19, 204.0},
    {"フレキシブルボード", 0.6, 311.0},
    {"パーティクルボード（A5908)", 0.15, 171.0},
    {"木毛セメント板（普通品）", 0.16, 147.0},
    {"たたみ", 0.13, 69.0},
    {"カーペット", 0.069, 76.0},
    {"PVC床タイル", 0.163, 350.0},
};

const Material kOthers[] = {
    {"空気層（密閉中空層）", 5.0, 0},
    {"空気層（非密閉中空層）", 10.0, 0},
    {"グラスウール保温材（24K)", 0.036, 4.8},
    {"グラスウール保温材（32K)", 0.034, 6.4},
    {"ロックウール保温板１，２号", 0.03, 20.0},
    {"岩綿吸音板-天井ボード", 0.055, 60.0},
    {"スタイロフォーム", 0.032, 12.0},
    {"硬質ウレタンフォーム", 0.024, 11.3},
    {"ポリエチレン保温板(１種)", 0.034, 8.4},
    {"防水アスファルトルーフィング", 1.054, 255.0},
};

const MaterialList kLists[kMaterialLists] = {
    {kMetals, 4, 4},
    {kNonMetals, 21, 20},
    {kOthers, 10, 10},
};

const BuildingPart kParts[kPartCount] = {
    {"壁", 15.0, 7.12, 186},
    {"床", 5.88, 5.88, 189},
    {"屋根", 20.0, 5.27, 188},
    {"天井", 15.0, 5.27, 189},
};

}  // namespace

const MaterialList& MaterialsOf(int list) { return kLists[list]; }

bool IsAirSpace(const CString& name) { return name == kOthers[0].name || name == kOthers[1].name; }

bool LookUpMaterial(const CString& name, double& lambda, double& capa) {
  bool found = false;
  lambda = capa = 0.0;
  for (const MaterialList& list : kLists) {
    for (int i = 0; i < list.count; ++i) {
      if (name != list.items[i].name) continue;
      lambda = list.items[i].lambda;
      capa = list.items[i].capa;
      found = true;
    }
  }
  return found;
}

const BuildingPart& PartOf(int index) { return kParts[index]; }

}  // namespace wallcomp
