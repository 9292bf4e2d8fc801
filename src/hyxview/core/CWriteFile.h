#pragma once
// Writes the chart's work as a text file: every point of every system and every unit selection
// of an automatic run that was archived.
#include "AutoCalRecords.h"
#include "CArray.h"
#include "CFile.h"
#include "CHyxData.h"
#include "CString.h"

class CHyxChart;

class CWriteFile {
public:
  CWriteFile();
  virtual ~CWriteFile();

  // Asks where to save defaultName.txt and writes the chart's archives there.
  void WriteData(const char* defaultName, const CHyxChart& chart);
  // The whole text, "\n" ending each line, with a result block for every archived result that
  // an automatic run gave.
  CString FormatText(const CString& date) const;

private:
  CString HeaderBlock(const CString& systemName, const CString& date, bool first) const;
  CString PointLine(const CHyxData& point) const;
  CString ResultBlock(const CAutoCal_Ret& result) const;

  int m_nNumber = 0;
  CString m_strName;
  double m_dValues[13] = {};
  CArray<CHyxData, CHyxData&> m_Points;
  CArray<CString, const CString&> m_Names;
  CArray<CAutoCal_Ret, const CAutoCal_Ret&> m_Results;
  CArray<int, int> m_ResultOfRun;  // 1 where the result at the same index came from an automatic run
};
