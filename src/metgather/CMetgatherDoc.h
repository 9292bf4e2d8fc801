#pragma once
// The downloader's document: the hourly observations of one day a month, fetched for a span of
// past years from the agency's pages, averaged hour by hour and written as the location's yearly
// outdoor data file. Nothing of it is saved as a document of its own.
#include "CString.h"

namespace metgather {

// What the station dialog hands over after OK.
struct StationChoice {
  CString countryName;
  int idod = 0, idof = 0, keidod = 0, keidof = 0;  // latitude and longitude, degrees and minutes
  int precNo = 0, blockNo = 0;
  int day = 15;
  int span = 1;  // index of the span item
};

}  // namespace metgather

class CMetgatherDoc {
public:
  // What the document asks of the program's windows.
  class Host {
  public:
    virtual ~Host() = default;
    // Runs the station dialog; FALSE on Cancel.
    virtual BOOL ChooseStation(metgather::StationChoice& choice) = 0;
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    // A progress window over the series of page downloads, with a cancel. ContinueSeries is
    // called before each page and often while one downloads, so the windows keep answering; it
    // gives false once the user cancelled.
    virtual void BeginSeries(int pages) { (void)pages; }
    virtual bool ContinueSeries(int pagesDone) {
      (void)pagesDone;
      return true;
    }
    virtual void EndSeries() {}
  };

  CMetgatherDoc();
  virtual ~CMetgatherDoc() = default;
  void SetHost(Host* host) { m_pHost = host; }

  BOOL OnNewDocument();
  void OnReadObservations();
  void OnMakeKvdFile();

  // The series of pages for a chosen station; the part of OnReadObservations after the dialog.
  void ReadObservations(const metgather::StationChoice& choice);
  int DownloadPage(CString url);
  int ParsePage(CString path, int month, int slot);
  // Whether a slot holds an observation: the one rule of the averaging and of the file.
  static bool Observed(double temperature);
  static bool Observed(int humidity);
  // Slot 0 from slots 1 to count; 0 when a page of the series was missing or incomplete.
  int AverageYears(int count);
  void WriteKvdFile(CString fileName);

  // The scratch page file in the documents folder.
  CString ScratchPath() const;
  void MakeScratchFolder() const;

  double m_dTemp[24][12][11];
  int m_nRh[24][12][11];
  int m_bReady;
  CString m_strCountryName;
  int m_nIdod, m_nIdof;
  int m_nKeidod, m_nKeidof;
  int m_nLastYear;
  int m_nBaseYear;
  CString m_strDocFolder;
  CString m_strDataFolder;

  CString m_strServer;       // the agency's web server (the program's setting)
  int m_nIncompletePages;    // pages of the last series not fetched or without every hour
  int m_nUnfetchedPages = 0;  // pages of the last series not fetched at all
  int m_nEmptyPages = 0;      // pages of the last series fetched without a single observation
  int m_nGapMonth = 0, m_nGapHour = 0;  // the first month and hour that no year observed (0: none)
  // The first value of the last series that is a number but no observation (year 0: none).
  struct UnusableValue {
    int year = 0, month = 0, hour = 0;
    bool humidity = false;
    CString text;
  } m_unusable;
  int m_nDay = 0;                       // the day of the month of the last series
  CString m_firstFailure;               // the cause of the first page of the series not fetched
  bool m_bFirstFailureConnection = false;  // ... which was the connection
  long m_nPageSeconds;       // the longest one page of the series may take

private:
  struct Snapshot;
  void ClearValues();
  // Why the averaged file cannot be made, after AverageYears failed.
  CString RefusalText() const;
  // One page of the series into the scratch file; false when the series is to stop.
  bool FetchSeriesPage(const CString& url, int month, int slot, int pagesDone, bool& askedToGoOn);
  // Moves the saved file into the data folder under the location's name.
  bool RegisterFile(const CString& savedPath);
  Host* m_pHost = nullptr;
};
