#pragma once
// One row of the batch calculation: a room and its operating period and elevation.
#include "CObject.h"
#include "CString.h"

class CListData : public CObject {
public:
    CString m_strFloor;
    CString m_strRoom;
    int m_nStartMonth = 5;
    int m_nEndMonth = 9;
    int m_nStartHour = 8;
    int m_nEndHour = 18;
    int m_nAlt = 10;  // m
};
