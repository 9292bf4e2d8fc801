#include "CRoomData.h"

IMPLEMENT_DYNAMIC(CRoomData, CObject)
