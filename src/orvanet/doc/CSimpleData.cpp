#include "CSimpleData.h"

IMPLEMENT_DYNAMIC(CSimpleData, CObject)
