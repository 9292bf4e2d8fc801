#pragma once
// One floor node of the project tree: the document keeps the list and only empties it; the tree
// view fills it.
#include "CString.h"

class CTreeData {
public:
    void* m_hItem = nullptr;  // the tree's handle of the floor node
    CString m_strFloor;       // the rooms' floor text, without the node's " FL"
};
