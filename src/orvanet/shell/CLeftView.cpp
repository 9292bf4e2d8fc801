#include "CLeftView.h"

#include <memory>

#include "Cp932.h"
#include "PopupMenu.h"
#include "Ports.h"
#include "TreeIcons.h"

namespace {
const size_t kMaxLabelBytes = 79;
const DWORD_PTR kNoRoom = static_cast<DWORD_PTR>(-1);
const char kWallsLabel[] = "1 Wall";
const char kGlassLabel[] = "2 Glass";
const char kOtherLabel[] = "3 Other";
const char kFloorSuffix[] = " FL";
const char kWrongKind[] = "貼り付けデータが違う種類です。";
const char kCopyText[] = "データのコピー";
const char kPasteText[] = "データの貼り付け";
}  // namespace

CLeftView::CLeftView() {
  OnCommand(ID_DATA_COPY, &CLeftView::OnDataCopy);
  OnCommand(ID_DATA_PASTE, &CLeftView::OnDataPaste);
}

CLeftView::~CLeftView() {
  GetTreeCtrl().SetImageList(nullptr);
  delete m_pImageList;
}

COrvanetDoc* CLeftView::GetDocument() const { return dynamic_cast<COrvanetDoc*>(CView::GetDocument()); }

void CLeftView::PreCreateWindow(DWORD& style) {
  style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
}

void CLeftView::InitImageList() {
  if (m_pImageList) return;
  m_pImageList = new CImageList;
  m_pImageList->Create(16, 16, ILC_COLOR8 | ILC_MASK, 12, 2);
  for (int i = 0; i < shell::kTreeIconCount; ++i) m_pImageList->Add(shell::TreeIcon(i));
  GetTreeCtrl().SetImageList(m_pImageList, TVSIL_NORMAL);
}

namespace {
std::string TreeLabel(const CString& text) {
  return text.GetLength() > static_cast<int>(kMaxLabelBytes) ? cp932::CutBytes(text.GetString(), kMaxLabelBytes)
                                                              : std::string(text.GetString());
}
}  // namespace

HTREEITEM CLeftView::InsertLabel(const CString& text, int image, int selected, HTREEITEM parent) {
  return GetTreeCtrl().InsertItem(TreeLabel(text).c_str(), image, selected, parent, parent == TVI_ROOT ? TVI_LAST : TVI_SORT);
}

// A renamed project shows its new name at once, whether or not its rooms are announced again.
void CLeftView::ShowProjectName() {
  COrvanetDoc* doc = GetDocument();
  CTreeCtrl& tree = GetTreeCtrl();
  HTREEITEM root = tree.GetRootItem();
  if (!doc || !root) return;
  const std::string label = TreeLabel(doc->m_strProject);
  if (tree.GetItemText(root) != label.c_str()) tree.SetItemText(root, label.c_str());
}

void CLeftView::ResetTree() {
  CTreeCtrl& tree = GetTreeCtrl();
  tree.DeleteAllItems();
  COrvanetDoc* doc = GetDocument();
  HTREEITEM project = InsertLabel(doc ? doc->m_strProject : CString(), kProjectImage, kProjectImage + 1, TVI_ROOT);
  tree.SetItemData(project, kNoRoom);
  tree.Expand(project, TVE_EXPAND);
}

void CLeftView::OnInitialUpdate() {
  CTreeView::OnInitialUpdate();
  COrvanetDoc* doc = GetDocument();
  if (!doc) return;
  if (doc->m_bLoaded == 1) {
    // Loading has built the tree from its room hints; the empty floor list makes the next room
    // hint start it over.
    doc->m_TreeArray.RemoveAll();
    doc->m_bLoaded = 0;
    return;
  }
  InitImageList();
  doc->m_TreeArray.RemoveAll();
  ResetTree();
}

void CLeftView::OnUpdate(CView* sender, LPARAM hint, CObject* object) {
  InitImageList();
  COrvanetDoc* doc = GetDocument();
  const auto* room = dynamic_cast<const CAirconData*>(object);
  ShowProjectName();
  if (sender == this || !room || !doc || hint < 0) return;
  if (doc->m_TreeArray.GetSize() == 0) ResetTree();
  FindOrInsertFloor(*room, room->m_strFloor);
  const bool calculated = IsCalculated(static_cast<int>(hint));
  CTreeCtrl& tree = GetTreeCtrl();
  HTREEITEM node = InsertLabel(room->m_strRoom, calculated ? kCalculatedImage : kRoomImage,
                               calculated ? kCalculatedImage : kRoomImage + 1, m_hFloorItem);
  tree.SetItemData(node, kNoRoom);
  const struct { const char* label; int image; } data[] = {
      {kWallsLabel, kWallsImage}, {kGlassLabel, kGlassImage}, {kOtherLabel, kOtherImage}};
  for (const auto& d : data) {
    HTREEITEM child = tree.InsertItem(d.label, d.image, d.image + 1, node, TVI_SORT);
    tree.SetItemData(child, static_cast<DWORD_PTR>(hint));
  }
}

HTREEITEM CLeftView::FindOrInsertFloor(const CAirconData&, const CString& floor) {
  COrvanetDoc* doc = GetDocument();
  CTreeCtrl& tree = GetTreeCtrl();
  bool found = false;
  for (int i = 0; i < doc->m_TreeArray.GetSize(); ++i)
    if (doc->m_TreeArray[i].m_strFloor == floor) {
      m_hFloorItem = static_cast<HTREEITEM>(doc->m_TreeArray[i].m_hItem);
      found = true;
    }
  if (!found) {
    HTREEITEM node = InsertLabel(floor + kFloorSuffix, kFloorImage, kFloorImage + 1, tree.GetRootItem());
    tree.SetItemData(node, kNoRoom);
    tree.Expand(node, TVE_EXPAND);
    CTreeData entry;
    entry.m_hItem = node;
    entry.m_strFloor = floor;
    doc->m_TreeArray.Add(entry);
    m_hFloorItem = node;
  }
  return m_hFloorItem;
}

bool CLeftView::IsCalculated(int room) const {
  const COrvanetDoc* doc = GetDocument();
  return doc && doc->m_ResultArray.GetSize() > 0 && room >= 0 && room < doc->m_ResultArray.GetSize() &&
         doc->m_ResultArray[room].m_nStatus == 1;
}

int CLeftView::CollectRoomIndices(HTREEITEM item, CArray<int, int>& indices) {
  CTreeCtrl& tree = GetTreeCtrl();
  if (!item) return 0;
  if (!tree.ItemHasChildren(item)) {
    if (tree.GetItemData(item) == kNoRoom) return 0;
    indices.Add(static_cast<int>(tree.GetItemData(item)));
    return 1;
  }
  int n = 0;
  for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) n += CollectRoomIndices(c, indices);
  return n;
}

int CLeftView::RoomIndexOf(HTREEITEM item) {
  CArray<int, int> indices;
  return CollectRoomIndices(item, indices) > 0 ? indices[0] : 0;
}

HTREEITEM CLeftView::LabelAt(CPoint point, int& image) {
  UINT flags = 0;
  CTreeCtrl& tree = GetTreeCtrl();
  HTREEITEM item = tree.HitTest(point, &flags);
  if (!item || !(flags & TVHT_ONITEMLABEL)) return nullptr;
  int selected = 0;
  tree.GetItemImage(item, image, selected);
  return item;
}

void CLeftView::OnLButtonDown(UINT, CPoint point) {
  COrvanetDoc* doc = GetDocument();
  int image = -1;
  HTREEITEM item = LabelAt(point, image);
  if (!item || !doc) return;
  CTreeCtrl& tree = GetTreeCtrl();
  const int room = RoomIndexOf(item);
  if (room < 0 || room >= doc->m_RoomArray.GetSize()) return;
  if (image == kRoomImage || image == kCalculatedImage) {
    tree.SelectItem(item);
    doc->CalcRoomLoad(room);
    if (IsCalculated(room)) tree.SetItemImage(item, kCalculatedImage, kCalculatedImage);
    return;
  }
  int changed = 0;
  switch (image) {
    case kWallsImage: tree.SelectItem(item); changed = doc->EditWallData(room); break;
    case kGlassImage: tree.SelectItem(item); changed = doc->EditGlassData(room); break;
    case kOtherImage: tree.SelectItem(item); changed = doc->EditOtherData(room); break;
    default: return;
  }
  // The room's results no longer match its data.
  if (changed == 1) tree.SetItemImage(tree.GetParentItem(item), kRoomImage, kRoomImage + 1);
}

void CLeftView::OnRButtonDown(UINT, CPoint point) {
  COrvanetDoc* doc = GetDocument();
  int image = -1;
  HTREEITEM item = LabelAt(point, image);
  if (!item || !doc) return;
  CTreeCtrl& tree = GetTreeCtrl();
  if (image == kProjectImage) {
    doc->CalcAllRooms();
    return;
  }
  const int room = RoomIndexOf(item);
  if (room < 0 || room >= doc->m_RoomArray.GetSize()) return;
  if (image == kWallsImage || image == kGlassImage || image == kOtherImage) {
    tree.SelectItem(item);
    ShowDataMenu(point, image, room);
  } else if (image == kCalculatedImage) {
    tree.SelectItem(item);
    if (doc->AskClearRoomResult(room) != 0) tree.SetItemImage(item, kRoomImage, kRoomImage + 1);
  }
}

void CLeftView::ShowDataMenu(CPoint point, int kind, int room) {
  m_nMenuKind = kind;
  m_nMenuRoom = room;
  const std::vector<PopupMenuItem> items = {{ID_DATA_COPY, kCopyText, TRUE},
                                            {ID_DATA_PASTE, kPasteText, m_nCopyKind != 0}};
  const UINT chosen = gui::TrackPopupMenu(items, *this, point);
  if (chosen != 0) OnCmdMsg(chosen);
}

void CLeftView::OnDataCopy() {
  m_nCopyKind = m_nMenuKind;
  m_nCopyRoom = m_nMenuRoom;
}

void CLeftView::OnDataPaste() {
  COrvanetDoc* doc = GetDocument();
  if (m_nCopyKind != m_nMenuKind) {
    AfxMessageBox(kWrongKind, MB_ICONINFORMATION);
    return;
  }
  if (!doc || m_nCopyRoom >= doc->m_RoomArray.GetSize()) {
    m_nCopyKind = 0;  // the copied room is gone (the room list changed)
    return;
  }
  int pasted = 0;
  switch (m_nCopyKind) {
    case kWallsImage: pasted = doc->PasteWallData(m_nMenuRoom, m_nCopyRoom); break;
    case kGlassImage: pasted = doc->PasteGlassData(m_nMenuRoom, m_nCopyRoom); break;
    case kOtherImage: pasted = doc->PasteOtherData(m_nMenuRoom, m_nCopyRoom); break;
  }
  m_nMenuRoom = 0;
  // A copy is pasted once; a refused paste keeps it (kind and room) for another target.
  if (pasted == 1) {
    m_nCopyKind = 0;
    m_nCopyRoom = 0;
    // The room's results no longer match its data, as after an edit.
    CTreeCtrl& tree = GetTreeCtrl();
    if (HTREEITEM data = tree.GetSelectedItem()) tree.SetItemImage(tree.GetParentItem(data), kRoomImage, kRoomImage + 1);
  }
}
