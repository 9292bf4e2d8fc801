#pragma once
// Which rooms' results still hold after the room list: a room whose calculated inputs are what
// they were keeps its result; a room added, changed or moved to another place gets an empty one.
#include "CAirconData.h"
#include "CArray.h"
#include "CResultData.h"
#include "CRoomData.h"

// A room as the room list dialog gets it.
CRoomData ToRoomData(const CAirconData& room);

// True when after holds every input of before's load calculation unchanged: every field of the
// room's table that the calculation reads, and the wall and window rows' records (the simple
// values and their status feed only the simple list).
bool SameCalculatedRoom(const CAirconData& before, const CRoomData& after);

// The results for the rooms of list: room i keeps results[i] when it is the same room as rooms[i],
// otherwise it gets an empty result.
CArray<CResultData, CResultData> ResultsAfterRoomList(const CArray<CResultData, CResultData>& results,
                                                      const CArray<CAirconData, CAirconData>& rooms,
                                                      const CArray<CRoomData, CRoomData>& list);
