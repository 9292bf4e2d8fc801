#include "RoomFields.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "DecimalNumber.h"
#include "SharedRanges.h"

namespace roomfield {

namespace {

template <auto M>
Ref Member(CAirconData& room, int) {
  return &(room.*M);
}

template <auto M>
Ref Simple(CAirconData& room, int) {
  return &(room.m_SimpleData.*M);
}

template <auto M>
Ref Other(CAirconData& room, int) {
  return &(room.m_OtherData.*M);
}

template <auto M>
Ref Hour(CAirconData& room, int hour) {
  return &(room.m_OtherData.*M)[hour];
}

Field Text(const char* what, bool calculated, const char* fresh, Ref (*at)(CAirconData&, int)) {
  return {{what, 0.0, 0.0, ""}, Kind::Text, true, calculated, fresh, at, -1};
}

Field Number(Kind kind, Range range, bool calculated, const char* fresh, Ref (*at)(CAirconData&, int)) {
  range.whole = kind == Kind::Int;
  return {range, kind, true, calculated, fresh, at, -1};
}

std::vector<Field> MakeFields() {
  using K = Kind;
  using A = CAirconData;
  using S = CSimpleData;
  using O = COtherData;
  std::vector<Field> f = {
      Number(K::Int, {"ガラスの種類", 0, 4, ""}, true, "0", Member<&A::m_nGlassType>),
      Text("階", true, "", Member<&A::m_strFloor>),
      Text("部屋名", true, "", Member<&A::m_strRoom>),
      // The areas fit the grid's and the project file's widths; a room higher than 100 m is a
      // typing slip, not a room.
      Number(K::NumberText, {"床面積", quantity::kFloorArea.lo, quantity::kFloorArea.hi, "㎡"}, true, "0", Member<&A::m_strArea>),
      Number(K::NumberText, {"天井高", quantity::kCeilingHeight.lo, quantity::kCeilingHeight.hi, "m"}, true, "0", Member<&A::m_strHeight>),
      Number(K::NumberText, {"室温", 0, 50, "℃"}, true, "26", Member<&A::m_strRoomDb>),
      Number(K::NumberText, {"室内の相対湿度", 0, 100, "%"}, true, "50", Member<&A::m_strRoomRh>),
      Text("Status", false, "Yet", Member<&A::m_strStatus>),
      // The simple calculation's values feed only the simple list.
      Number(K::Real, {"簡易計算のスキンロード", -kLargest, kLargest, "kcal/h㎡"}, false, "0", Simple<&S::m_dSkinLoad>),
      Number(K::Real, {"簡易計算の照明負荷", 0, kLargest, "W/㎡"}, false, "20", Simple<&S::m_dLightWatt>),
      Number(K::Int, {"簡易計算の人数", 0, kLargest, "人"}, false, "0", Simple<&S::m_nPersons>),
      Number(K::Real, {"簡易計算の一人当たりの顕熱", 0, kLargest, "kcal/h"}, false, "0", Simple<&S::m_dPersonSensible>),
      Number(K::Real, {"簡易計算の一人当たりの潜熱", 0, kLargest, "kcal/h"}, false, "0", Simple<&S::m_dPersonLatent>),
      Number(K::Real, {"簡易計算の機械の負荷率", 0, 100, "%"}, false, "50", Simple<&S::m_dDiversity>),
      Number(K::Real, {"簡易計算の機械負荷", 0, kLargest, "W/㎡"}, false, "0", Simple<&S::m_dMachineWatt>),
      Number(K::Real, {"簡易計算の機械の電力", 0, kLargest, "kW"}, false, "0", Simple<&S::m_dMachineKw>),
      Number(K::Real, {"簡易計算の隙間風量", 0, kLargest, "CMH"}, false, "0", Simple<&S::m_dInfiltration>),
      Number(K::Real, {"簡易計算の特殊排気量", 0, kLargest, "CMH"}, false, "0", Simple<&S::m_dExhaust>),
      Number(K::Real, {"簡易計算の床面積当たりの外気量", 0, kLargest, "CMH/㎡"}, false, "0", Simple<&S::m_dOaPerArea>),
      Number(K::Real, {"簡易計算の外気量", 0, kLargest, "CMH"}, false, "0", Simple<&S::m_dOaTotal>),
      Number(K::Real, {"照明負荷", 0, kLargest, "W/㎡"}, true, "20", Other<&O::m_dLightWatt>),
      Number(K::Int, {"人数", 0, kLargest, "人"}, true, "0", Other<&O::m_nPersons>),
      Number(K::Real, {"一人当たりの顕熱", 0, kLargest, "kcal/h"}, true, "0", Other<&O::m_dPersonSensible>),
      Number(K::Real, {"一人当たりの潜熱", 0, kLargest, "kcal/h"}, true, "0", Other<&O::m_dPersonLatent>),
      Number(K::Real, {"機械の負荷率", 0, 100, "%"}, true, "50", Other<&O::m_dDiversity>),
      Number(K::Real, {"機械負荷", 0, kLargest, "W/㎡"}, true, "0", Other<&O::m_dMachineWatt>),
      Number(K::Real, {"機械の電力", 0, kLargest, "kW"}, true, "0", Other<&O::m_dMachineKw>),
      Number(K::Real, {"隙間風量", 0, kLargest, "CMH"}, true, "0", Other<&O::m_dInfiltration>),
      Number(K::Real, {"特殊排気量", 0, kLargest, "CMH"}, true, "0", Other<&O::m_dExhaust>),
      Number(K::Real, {"一人当たりの外気量", 0, kLargest, "CMH"}, true, "0", Other<&O::m_dOaPerPerson>),
      Number(K::Real, {"外気量", 0, kLargest, "CMH"}, true, "0", Other<&O::m_dOaTotal>),
      Number(K::Int, {"照明の使用パターンの有無", 0, 1, ""}, true, "0", Other<&O::m_nLightMode>),
      Number(K::Int, {"人の使用パターンの有無", 0, 1, ""}, true, "0", Other<&O::m_nPeopleMode>),
      Number(K::Int, {"機械の使用パターンの有無", 0, 1, ""}, true, "0", Other<&O::m_nMachineMode>),
  };
  Range light = UsagePercent(), people = UsagePercent(), machines = UsagePercent();
  light.what = "照明の使用率";
  people.what = "人の在室率";
  machines.what = "機械の使用率";
  for (int h = 0; h < 24; ++h) {
    for (Field hourly : {Number(K::Int, light, true, "0", Hour<&O::m_nLightPattern>),
                         Number(K::Int, people, true, "0", Hour<&O::m_nPeoplePattern>),
                         Number(K::Int, machines, true, "0", Hour<&O::m_nMachinePattern>)}) {
      hourly.index = h;
      f.push_back(hourly);
    }
  }
  // Not stored: reading derives it again from the per-person values.
  Field activity = Number(K::Int, {"作業の種類", -1, 3, ""}, true, "-1", Other<&O::m_nActivity>);
  activity.stored = false;
  f.push_back(activity);
  return f;
}

const Field& Find(Ref (*at)(CAirconData&, int)) {
  for (const Field& f : Fields())
    if (f.at == at) return f;
  std::abort();  // every field asked for by name is in the table
}

// The accessors serve reading as well; nothing here writes through them.
template <class Visit>
auto Visiting(const Field& field, const CAirconData& room, Visit visit) {
  CAirconData& r = const_cast<CAirconData&>(room);
  return std::visit(visit, field.at(r, field.index));
}

}  // namespace

bool Holds(const Range& range, double value) {
  return std::isfinite(value) && value >= range.lo && value <= range.hi;
}

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = MakeFields();
  return fields;
}

const Field& FloorArea() { return Find(Member<&CAirconData::m_strArea>); }
const Field& CeilingHeight() { return Find(Member<&CAirconData::m_strHeight>); }
const Field& RoomDb() { return Find(Member<&CAirconData::m_strRoomDb>); }
const Field& RoomRh() { return Find(Member<&CAirconData::m_strRoomRh>); }

const Range& UsagePercent() {
  static const Range range{"使用率", 0, 100, "%", true};
  return range;
}

const Range& Elevation() {
  static const Range range{"海抜", 0, 1000, "m", true};
  return range;
}

const Field& FieldHolding(const CAirconData& room, const void* member) {
  for (const Field& f : Fields())
    if (Visiting(f, room, [](auto* v) -> const void* { return v; }) == member) return f;
  std::abort();  // every member asked for is a field of the table
}

double NumberOf(const Field& field, const CAirconData& room) {
  return Visiting(field, room, [](auto* v) -> double {
    using T = std::remove_pointer_t<decltype(v)>;
    if constexpr (std::is_same_v<T, CString>) {
      // An empty text is 0 to the calculation, as a room made in code holds it.
      CString trimmed = *v;
      if (trimmed.Trim().IsEmpty()) return 0.0;
      double value = 0;
      if (platform::ReadTypedNumber(std::string_view(v->GetString(), v->GetLength()), value)) return value;
      return std::numeric_limits<double>::quiet_NaN();
    } else {
      return static_cast<double>(*v);
    }
  });
}

CString TextOf(const Field& field, const CAirconData& room) {
  return Visiting(field, room, [](auto* v) -> CString {
    using T = std::remove_pointer_t<decltype(v)>;
    CString text;
    if constexpr (std::is_same_v<T, CString>) text = *v;
    else if constexpr (std::is_same_v<T, int>) text.Format("%d", *v);
    else text.Format("%g", *v);
    return text;
  });
}

void SetFromText(const Field& field, CAirconData& room, const CString& text) {
  std::visit(
      [&](auto* v) {
        using T = std::remove_pointer_t<decltype(v)>;
        if constexpr (std::is_same_v<T, CString>) *v = text;
        else if constexpr (std::is_same_v<T, int>) *v = std::atoi(text);
        else *v = std::strtod(text.GetString(), nullptr);
      },
      field.at(room, field.index));
}

bool Same(const Field& field, const CAirconData& a, const CAirconData& b) {
  const Ref x = field.at(const_cast<CAirconData&>(a), field.index);
  const Ref y = field.at(const_cast<CAirconData&>(b), field.index);
  return std::visit(
      [&](auto* p) {
        using P = decltype(p);
        return *p == *std::get<P>(y);
      },
      x);
}

bool Readable(const Field& field, const CAirconData& room) {
  if (field.kind == Kind::Text) return true;
  const double v = NumberOf(field, room);
  return Holds(field.range, v) && (!field.range.whole || v == std::floor(v));
}

bool ReadStored(const Field& field, CAirconData& room) {
  if (!Readable(field, room)) return false;
  if (field.kind != Kind::NumberText) return true;
  CString& text = *std::get<CString*>(field.at(room, field.index));
  if (CString(text).Trim().IsEmpty()) return true;
  double value = 0;
  std::string plain;
  platform::ReadTypedNumber(std::string_view(text.GetString(), text.GetLength()), value, &plain);
  // The calculation reads a number text up to its first comma.
  if (platform::LeadingDecimal(text) != value) text = plain.c_str();
  return true;
}

}  // namespace roomfield
