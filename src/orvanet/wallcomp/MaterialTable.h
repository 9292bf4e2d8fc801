#pragma once
// The built-in materials of the layer calculation (conductivity in kcal/(m·h·°C), or a
// conductance in kcal/(m²·h·°C) for the two air spaces; c·ρ in kcal/(m³·°C)) and the surface
// heat-transfer coefficients of the four parts of a building.
#include "CString.h"

namespace wallcomp {

struct Material {
  const char* name;
  double lambda;
  double capa;
};

struct MaterialList {
  const Material* items;
  int count;        // entries held
  int offered;      // entries the combo box offers (the last non-metal is found by name only)
};

enum { kMetalList = 0, kNonMetalList = 1, kOtherList = 2, kMaterialLists = 3 };
const MaterialList& MaterialsOf(int list);

// The two air spaces have a conductance and no thickness.
bool IsAirSpace(const CString& name);
// λ and c·ρ of name, searched in the metal, non-metal and other lists with the last match
// winning; false (both 0) when no list holds it.
bool LookUpMaterial(const CString& name, double& lambda, double& capa);

struct BuildingPart {
  const char* name;
  double first;   // surface coefficients, kcal/(m²·h·°C)
  double second;
  int bitmap;
};
enum { kPartCount = 4 };
const BuildingPart& PartOf(int index);  // 0 wall, 1 floor, 2 roof, 3 ceiling

}  // namespace wallcomp
