#pragma once
// One detail entry of the report, in drawing order: the printed pages draw the entries that fall
// on them through the same routines as the screen.
class CPrintFormat {
public:
  CPrintFormat() = default;
  CPrintFormat(int kind, int index, int item, int count)
      : m_nKind(kind), m_nIndex(index), m_nItem(item), m_nCount(count) {}
  virtual ~CPrintFormat() = default;
  CPrintFormat(const CPrintFormat&) = default;
  CPrintFormat& operator=(const CPrintFormat&) = default;

  enum Kind { kWall = 1, kGlass = 2, kPlant = 3, kSimple = 4 };

  int m_nKind = 0;   // Kind
  int m_nIndex = 0;  // walls, windows: the room; plant lines, simple rows: how many entries
  int m_nItem = 0;   // from 1
  int m_nCount = 0;  // 0: the one entry of a room without walls (windows)
};
