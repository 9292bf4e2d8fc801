#include "LoadComponents.h"

#include <cmath>
#include <cstdlib>

#include "DecimalNumber.h"

namespace loadcalc {

EtdKind EtdKindOf(const CString& etdText, double* fixed) {
    CString text = etdText;
    text.MakeUpper();
    *fixed = 0.0;
    if (text == "A" || text == "AUTO") return EtdKind::SolAir;
    if (text == "R") return EtdKind::Inner;
    *fixed = platform::LeadingDecimal(text);
    return EtdKind::Fixed;
}

double Convolve(const double factors[24], const double etd[24], int hour) {
    double sum = 0.0;
    for (int k = 0; k < 24; ++k) {
        int j = hour - k >= 1 ? hour - k : hour - k + 24;
        sum += factors[k] * etd[j - 1];
    }
    return sum;
}

void ConvolveDay(const double factors[24], const double etd[24], double sums[24]) {
    // etd twice over, so that hour h - k of the day before is etd2[24 + h - k - 1].
    double etd2[48];
    for (int j = 0; j < 24; ++j) etd2[j] = etd2[j + 24] = etd[j];
    for (int h = 0; h < 24; ++h) sums[h] = 0.0;
    for (int k = 0; k < 24; ++k) {
        const double f = factors[k];
        const double* shifted = etd2 + 24 - k;
        for (int h = 0; h < 24; ++h) sums[h] += f * shifted[h];
    }
}

double WinterClamp(double load, int winter) {
    return (load <= 0.0 && winter == 1) ? 0.0 : load;
}

double SolAirEtd(double direct, double diffuse, double absorptance, double alphaO, double oaTemp,
                 double roomDb) {
    return (direct + diffuse) * absorptance / alphaO + oaTemp - roomDb;
}

double InnerEtd(double oaTemp, double roomDb) {
    return oaTemp - roomDb - 1.0;
}

double GlassIrradiation(double glassFactor, double shaded, double direct, double diffuse) {
    return glassFactor * (1 - shaded) * direct + 0.91 * diffuse;
}

double GlassSolarGain(double area, double gf, double irradiation, int winter) {
    double absorbed = WinterClamp(area * 0.85 * (0.305 - gf * 0.333333) * irradiation, winter);
    return absorbed + area * 0.85 * gf * irradiation;
}

double GlassConduction(double area, double u, double oaTemp, double roomDb, int winter) {
    double dt = oaTemp - kGlassDtOffset - roomDb;
    double frame = 1 - kGlassShare;  // kept as computed: 0.09999999999999998
    return WinterClamp(area * kGlassShare * u * dt + area * frame * kFrameU * dt, winter);
}

double PatternFactor(int mode, const int pattern[24], int hour) {
    return mode == 0 ? 1.0 : pattern[hour - 1] / 100.0;
}

double LightHeat(double area, double wattPerArea, double usage) { return area * wattPerArea * usage * kWattToKcal; }

double PeopleHeat(int persons, double perPerson, double usage) { return persons * perPerson * usage; }

double MachinePower(double diversity, double kw) { return diversity / 100 * kw * kKwToKcal; }

double MachineHeat(double diversity, double kw, double usage) {
    return std::floor(MachinePower(diversity, kw) * usage);
}

}  // namespace loadcalc
