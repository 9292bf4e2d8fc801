#pragma once
// The document as the load calculation sees it and a recording progress for the tests.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CFile.h"
#include "COrvanetDocData.h"
#include "LoadProgress.h"
#include "RoomLoadMembers.h"
#include "KvdFiles.h"

// Records what a calculation shows of its progress.
struct RecordingProgress : CLoadProgress {
    std::vector<CString> calls;
    std::function<void(int)> onPos;
    void BeginProgress(int n) override { calls.push_back(Text("begin %d", n)); }
    void SetProgressTitle(const CString& t) override { calls.push_back("title " + t); }
    void SetProgressPos(int i) override {
        calls.push_back(Text("pos %d", i));
        if (onPos) onPos(i);
    }
    void EndProgress() override { calls.push_back("end"); }
    static CString Text(const char* f, int n) {
        CString s;
        s.Format(f, n);
        return s;
    }
};

// The document's data and its load calculation members, with the framework hooks recorded.
struct LoadTestDoc : COrvanetDocData, CRoomLoadMembers<LoadTestDoc> {
    // What the views were told.
    struct Update {
        const void* sender;
        long hint;
        const void* object;
    };
    std::vector<Update> m_updates;
    const void* m_pTreeView = nullptr;
    std::vector<BOOL> m_modified;  // every call of SetModifiedFlag

    const void* GetTreeView() const { return m_pTreeView; }

    void AnnounceLoadedRoom(int) override {}
    void SetModifiedFlag(BOOL modified) override { m_modified.push_back(modified); }
    void RepaintViews() override { m_updates.push_back({nullptr, 0, nullptr}); }
    void SetProjectTitle(const CString&) override {}
    void UpdateAllViews(const void* sender, long hint, const void* object) {
        m_updates.push_back({sender, hint, object});
    }
};
