#pragma once
// Hour-by-hour load formulas of one room on plain numbers: temperatures in degC, areas in m2,
// irradiation in kcal/m2h, loads in kcal/h. The document feeds them from its tables.
#include "CString.h"
#include "LoadUnits.h"

namespace loadcalc {

// Hour-by-month and orientation-by-hour-by-month tables of the document; hour h and month m
// (from 1) are stored at h - 1 and m - 1.
using HourMonthTable = double[24][12];
using SunTable = double[9][24][12];

// How a wall row finds its temperature difference.
enum class EtdKind { SolAir, Inner, Fixed };

// Kind of an ETD text ("A"/"AUTO", "R", else a number, compared in upper case); a fixed text
// gives its value in *fixed.
EtdKind EtdKindOf(const CString& etdText, double* fixed);

// Sum over k of factors[k] times etd at hour h - k, counting back from hour 1 to hour 24 of
// the same day; etd[j - 1] holds hour j.
double Convolve(const double factors[24], const double etd[24], int hour);
// Convolve at every hour 1 to 24 into sums[h - 1]: each sum takes its terms in the same order,
// so the sums are Convolve's bit for bit; the hours are summed side by side.
void ConvolveDay(const double factors[24], const double etd[24], double sums[24]);

// Under the winter switch a load that is not positive counts as 0.
double WinterClamp(double load, int winter);

// Sol-air temperature difference of an outer wall at one hour.
double SolAirEtd(double direct, double diffuse, double absorptance, double alphaO, double oaTemp,
                 double roomDb);

// Temperature difference of an inner wall at one hour.
double InnerEtd(double oaTemp, double roomDb);

// Irradiation reaching the glass, with the shaded fraction s taken off the direct part.
double GlassIrradiation(double glassFactor, double shaded, double direct, double diffuse);

// Solar gain of a window of area A and solar factor Gf under irradiation I.
double GlassSolarGain(double area, double gf, double irradiation, int winter);

// Conduction through a window of area A and U value U with outdoor temperature oaTemp.
double GlassConduction(double area, double u, double oaTemp, double roomDb, int winter);

// Heat of the lighting, of the persons and of the machines of a room at the usage factor of an
// hour, kcal/h: the room calculation's figures, which the dialogs show as they are typed.
double LightHeat(double area, double wattPerArea, double usage);
double PeopleHeat(int persons, double perPerson, double usage);
// The machines count whole kcal/h at each hour (the fraction cut).
double MachineHeat(double diversity, double kw, double usage);
// The machines' heat at the diversity before that cut, as the simple calculation counts it.
double MachinePower(double diversity, double kw);

// Usage factor of hour h: 1 when mode is 0, else the pattern's percentage.
double PatternFactor(int mode, const int pattern[24], int hour);

}  // namespace loadcalc
