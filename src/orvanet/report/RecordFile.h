#pragma once
// The results record file of the building total: a text export (CP932, CR LF) of the rooms
// included, the building's hourly skin load of every month of the period and the peak month's
// hourly components and outdoor conditions. Nothing reads it back.
#include "CArray.h"
#include "CFile.h"
#include "COrvanetDocData.h"
#include "CResultData.h"
#include "LoadPeriod.h"

// Asks for "<name>.rec" (proposed in the documents folder) and writes it; cancelling writes
// nothing. dialogResults is the total dialog's copy of the results: only rooms whose copy has
// status 1 are listed. The current folder is the one before the call afterwards.
void WriteRecordFile(const COrvanetDocData& doc, const CArray<CResultData, CResultData>& dialogResults,
                     const CString& name, const CLoadPeriod& period);

// The body after the header lines, from the heading of the skin-load block on.
void WriteRecordSkinLoads(const COrvanetDocData& doc, CStdioFile& file, const CLoadPeriod& period);
void WriteRecordPeakMonth(const COrvanetDocData& doc, CStdioFile& file, const CLoadPeriod& period);

// The header lines: location, project, period and the included rooms.
void WriteRecordHeader(const COrvanetDocData& doc, const CArray<CResultData, CResultData>& dialogResults,
                       CStdioFile& file, const CLoadPeriod& period);
