#include "GlassDlgTables.h"

double CGlassDlgTables::GetGlassU(int grade)
{
    switch (grade) {
    case 1: return 4.73;
    case 2: return 3.2;
    case 3: return 2.58;
    case 4: return 2.0;
    default: return 5.16;
    }
}
