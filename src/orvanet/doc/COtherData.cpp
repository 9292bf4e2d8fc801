#include "COtherData.h"

IMPLEMENT_DYNAMIC(COtherData, CObject)
