#pragma once
// The main window: menu, toolbar with the unit selector, status bar, and the splitter with the
// project tree on the left and the report on the right. The print commands print the report
// whichever pane has the focus.
#include "CLeftView.h"
#include "COrvanetView.h"
#include "FrameWnd.h"

class COrvanetApp;

class CMainFrame : public CFrameWnd {
public:
  CMainFrame(COrvanetDoc& doc, COrvanetApp& app);
  ~CMainFrame() override;

  // Makes the window with its bars (the class library's OnCreate); -1 refuses the window.
  int OnCreate();
  // The splitter with its two views.
  BOOL OnCreateClient();

  void OnFilePrint();
  void OnFilePrintPreview();
  void OnSelchangeUnit();
  // Picks entry index of the unit selector (0 kcal, 1 SI) as the user would in its list.
  void SelectUnit(int index);
  void OnAppAbout();
  void OnHelp();
  // A recent file opens as the open command does.
  BOOL OpenRecentFile(int index) override;

  CLeftView& GetLeftView() { return m_leftView; }
  COrvanetView& GetReportView() { return m_reportView; }
  CComboBox* GetUnitSelector() const { return m_pUnitCombo; }

private:
  void BuildMenus();
  void BuildToolBar();
  void RegisterCommands();

  COrvanetDoc& m_doc;
  COrvanetApp& m_app;
  CLeftView m_leftView;
  COrvanetView m_reportView;
  CComboBox* m_pUnitCombo = nullptr;
  int m_nUnitIndex = 1;
};
