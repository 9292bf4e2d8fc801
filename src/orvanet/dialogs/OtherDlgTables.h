#pragma once

// Look-ups of the other-loads dialog that read no dialog state. The load calculation
// and the project reader use them without a window; the dialog classes derive from these so the
// same functions are reachable through their own names.

struct PersonHeat {
    double dSensible = 0.0; // kcal/h per person
    double dLatent = 0.0;   // kcal/h per person
};

class COtherDlgTables {
public:
    static constexpr int kActivityCount = 4;

    // Heat of one person for activity type 0 to 3 at room dry bulb t (degC); 0 and 0 otherwise.
    static PersonHeat GetPersonHeat(int type, double t);
    // The first activity type whose values at t are within 1.0 of the pair, or -1.
    static int FindActivity(double sensible, double latent, double t);
    // The name under which the dialog lists the type ("" for none).
    static const char* ActivityName(int type);
};
