#pragma once
// Several rooms calculated in one run: the inputs are gathered and the outcomes written into
// the document on the calling thread, in room order; the rooms themselves are computed in
// parallel by the standard parallel algorithms. The results are those of one room after the
// other.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <execution>
#include <functional>
#include <future>
#include <numeric>
#include <vector>

#include "RoomLoadCalc.h"

struct CBatchRoom {
    int nRoom = 0;
    CLoadSettings settings;
};

// While the rooms are computed, idle(finished rooms) is called on the calling thread every few
// hundredths of a second, so that it can keep the windows alive and show the progress.
// Returns the number of rooms calculated to the end (a room whose outdoor data failed is not).
template <class Doc>
int CalcRoomsBatch(Doc& doc, const std::vector<CBatchRoom>& rooms, bool parallel,
                    const std::function<void(int)>& idle = {}) {
    if (doc.m_ResultArray.GetSize() == 0) doc.m_ResultArray.SetSize(doc.m_RoomArray.GetSize());
    CLoadRun run(doc.m_Location, doc.m_strDataFolder, doc.m_WallCompArray, doc.m_nWinter,
                 ports::Clock().Now().year);
    const int n = static_cast<int>(rooms.size());
    std::vector<CRoomLoadJob> jobs(n);
    std::vector<CRoomLoadOutcome> outcomes(n);
    // Each room is calculated straight into its own result; a room named twice is calculated
    // in turn.
    std::vector<bool> seen(doc.m_ResultArray.GetSize());
    for (int i = 0; i < n; ++i) {
        const int r = rooms[i].nRoom;
        jobs[i] = run.Prepare(doc.m_RoomArray[r], rooms[i].settings);
        outcomes[i].result = &doc.m_ResultArray[r];
        if (seen[r]) parallel = false;
        seen[r] = true;
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::atomic<int> finished{0};
    auto one = [&](int i) {
        RunRoomLoadJob(jobs[i], outcomes[i]);
        finished.fetch_add(1, std::memory_order_relaxed);
    };
    if (parallel && !idle) {
        std::for_each(std::execution::par, order.begin(), order.end(), one);
    } else if (parallel) {
        auto work = std::async(std::launch::async,
                               [&] { std::for_each(std::execution::par, order.begin(), order.end(), one); });
        while (work.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            if (idle) idle(finished.load(std::memory_order_relaxed));
        work.get();
    } else {
        std::for_each(order.begin(), order.end(), one);
    }
    int calculated = 0;
    for (int i = 0; i < n; ++i) {
        const CBatchRoom& b = rooms[i];
        doc.m_dAbsorptance = b.settings.dAbsorptance;
        doc.m_dAlphaO = b.settings.dAlphaO;
        if (CRoomLoadCalc<Doc>(doc).ApplyOutcome(run, b.nRoom, b.settings, outcomes[i], nullptr, true)) ++calculated;
    }
    return calculated;
}
