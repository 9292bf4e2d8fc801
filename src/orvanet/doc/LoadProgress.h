#pragma once
// What a load calculation shows of its progress: a bar over 0..n and a title.
#include "CString.h"

class CLoadProgress {
public:
    virtual ~CLoadProgress() = default;
    // Shows the progress with the range 0..n.
    virtual void BeginProgress(int n) = 0;
    virtual void SetProgressTitle(const CString& title) = 0;
    virtual void SetProgressPos(int i) = 0;
    // Position 0 and hidden.
    virtual void EndProgress() = 0;
};
