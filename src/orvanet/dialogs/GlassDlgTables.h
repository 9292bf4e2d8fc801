#pragma once

// The window dialog's U value table; it reads no dialog state, so the load calculation uses it
// without a window.
class CGlassDlgTables {
public:
    // Window U value in kcal/(h m2 degC) for the room's glass grade; single glazing otherwise.
    static double GetGlassU(int grade);
};
