#pragma once
// The solar gain program's one document: the tables, the solar calculation dialog that fills
// them, the data commands and the text file. Nothing is kept in the document's own file.
#include "CBrisanetTables.h"
#include "DocView.h"
#include "SunCalSettings.h"

class CBrisanetDoc : public CDocument, public CBrisanetTables {
 public:
  CBrisanetDoc();

  // The title shown is always the calculation's title, whatever text is given.
  void SetTitle(const char* title) override;
  // Runs the solar calculation dialog; FALSE (and nothing changed) unless it ends with OK.
  BOOL OnNewDocument() override;
  BOOL RunSunCalDlg();

  void OnSunData() { RunSunCalDlg(); }
  void OnYearTemp();
  void OnCountryData();
  void OnFileSave();
  void OnFileSaveAs();

 private:
  // The solar library's dialogs find the location file and the yearly files by name alone, in
  // the current folder: that is the data folder, whatever folder the program was started from.
  void EnterDataFolder();
  // Tells the user which months the yearly outdoor data file left uncomputed, if any.
  void ReportMissingMonths(const SunCalSettings& settings);
};
