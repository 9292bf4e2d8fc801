#pragma once
// The solar gain program's one document: the tables, the solar calculation dialog that fills
// them, the data commands and the text file. Nothing is kept in the document's own file.
#include <functional>
#include <vector>

#include "CBrisanetTables.h"

class CBrisanetView;

class CBrisanetDoc : public CBrisanetTables {
 public:
  CBrisanetDoc();
  ~CBrisanetDoc() override;

  // The title shown is always the calculation's title, whatever text is given.
  void SetTitle(const char* title) override;
  const CString& GetTitle() const { return m_strTitle; }
  // Runs the solar calculation dialog; FALSE (and nothing changed) unless it ends with OK.
  virtual BOOL OnNewDocument();
  BOOL RunSunCalDlg();

  void OnSunData() { RunSunCalDlg(); }
  void OnYearTemp();
  void OnCountryData();
  void OnFileSave();
  void OnFileSaveAs();

  void AddView(CBrisanetView* view);
  void RemoveView(CBrisanetView* view);
  void UpdateAllViews(CBrisanetView* sender, long hint = 0);

  // The main window's caption follows the title.
  std::function<void(const CString&)> m_onTitleChanged;

 private:
  std::vector<CBrisanetView*> m_views;
};

// Shown when a data command's dialog is not part of this build.
extern const char* const kDialogMissingMessage;
