#pragma once
// The project tree, left pane of the main window: the project, its floors, its rooms and under
// each room its walls, windows and other loads. Room hints from the other view build it; clicks
// on the labels run the document's room operations.
#include "COrvanetDoc.h"
#include "TreeView.h"

class CLeftView : public CTreeView {
public:
  enum : UINT { ID_DATA_COPY = 32793, ID_DATA_PASTE = 32794 };
  // Node images (normal; the selected image follows it).
  enum : int {
    kProjectImage = 0, kFloorImage = 2, kRoomImage = 4, kWallsImage = 6, kGlassImage = 8,
    kOtherImage = 10, kCalculatedImage = 12
  };

  CLeftView();
  ~CLeftView() override;

  COrvanetDoc* GetDocument() const;

  void PreCreateWindow(DWORD& style) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;

  int CollectRoomIndices(HTREEITEM item, CArray<int, int>& indices);
  HTREEITEM FindOrInsertFloor(const CAirconData& room, const CString& floor);
  void ShowDataMenu(CPoint point, int kind, int room);
  void OnDataCopy();
  void OnDataPaste();
  void InitImageList();

  CImageList* m_pImageList = nullptr;
  HTREEITEM m_hFloorItem = nullptr;
  int m_nMenuKind = 0;
  int m_nCopyKind = 0;
  int m_nMenuRoom = 0;
  int m_nCopyRoom = 0;

private:
  void ResetTree();
  void ShowProjectName();
  HTREEITEM InsertLabel(const CString& text, int image, int selected, HTREEITEM parent);
  int RoomIndexOf(HTREEITEM item);
  bool IsCalculated(int room) const;
  // The node whose label lies under point (null when none).
  HTREEITEM LabelAt(CPoint point, int& image);
};
