#pragma once
// Several rooms calculated in one run: the inputs are gathered and the outcomes written into
// the document on the calling thread, in room order; the rooms themselves are computed in
// parallel by the standard parallel algorithms, each into a result of its own that the document
// receives whole once every room is done. The document is never written while rooms are
// computed, so a window painted meanwhile shows the results published before. The results are
// those of one room after the other.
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

template <class Doc>
class CRoomsBatch {
public:
    // The jobs of the rooms, prepared on the calling thread (the questions about the outdoor
    // data file come up here).
    CRoomsBatch(Doc& doc, const std::vector<CBatchRoom>& rooms)
        : m_doc(doc), m_rooms(rooms),
          m_run(doc.m_Location, doc.m_strDataFolder, doc.m_WallCompArray, doc.m_nWinter, ports::Clock().Now().year),
          m_jobs(rooms.size()), m_outcomes(rooms.size()), m_results(rooms.size()) {
        for (size_t i = 0; i < rooms.size(); ++i) {
            m_jobs[i] = m_run.Prepare(doc.m_RoomArray[rooms[i].nRoom], rooms[i].settings);
            m_outcomes[i].result = &m_results[i];
        }
    }

    // While the rooms are computed, idle(finished rooms) is called on the calling thread every
    // few hundredths of a second, so that it can keep the windows alive and show the progress.
    void Compute(bool parallel, const std::function<void(int)>& idle = {}) {
        std::vector<int> order(m_jobs.size());
        std::iota(order.begin(), order.end(), 0);
        std::atomic<int> finished{0};
        // Each room counts itself done after its writes (release) and the count is read with
        // acquire: what the calling thread reads of the outcomes afterwards was written before,
        // whatever the thread pool does in between.
        auto one = [&](int i) {
            RunRoomLoadJob(m_jobs[i], m_outcomes[i]);
            finished.fetch_add(1, std::memory_order_acq_rel);
        };
        if (parallel && !idle) {
            std::for_each(std::execution::par, order.begin(), order.end(), one);
        } else if (parallel) {
            auto work = std::async(std::launch::async,
                                   [&] { std::for_each(std::execution::par, order.begin(), order.end(), one); });
            while (work.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
                idle(finished.load(std::memory_order_relaxed));
            work.get();
        } else {
            std::for_each(order.begin(), order.end(), one);
        }
        m_nFinished = finished.load(std::memory_order_acquire);
    }

    // Hands the results over to the document and writes the rest of each outcome. Returns the
    // number of rooms calculated to the end (a room whose outdoor data failed is not).
    int Publish() {
        if (m_doc.m_ResultArray.GetSize() == 0) m_doc.m_ResultArray.SetSize(m_doc.m_RoomArray.GetSize());
        for (size_t i = 0; i < m_rooms.size(); ++i) m_doc.m_ResultArray[m_rooms[i].nRoom] = m_results[i];
        int calculated = 0;
        for (size_t i = 0; i < m_rooms.size(); ++i) {
            const CBatchRoom& b = m_rooms[i];
            m_doc.m_dAbsorptance = b.settings.dAbsorptance;
            m_doc.m_dAlphaO = b.settings.dAlphaO;
            m_outcomes[i].result = &m_doc.m_ResultArray[b.nRoom];
            if (CRoomLoadCalc<Doc>(m_doc).ApplyOutcome(m_run, b.nRoom, b.settings, m_outcomes[i], nullptr, true))
                ++calculated;
        }
        return calculated;
    }

private:
    Doc& m_doc;
    std::vector<CBatchRoom> m_rooms;
    CLoadRun m_run;
    std::vector<CRoomLoadJob> m_jobs;
    std::vector<CRoomLoadOutcome> m_outcomes;
    std::vector<CResultData> m_results;
    int m_nFinished = 0;
};

// The batch computed and published at once.
template <class Doc>
int CalcRoomsBatch(Doc& doc, const std::vector<CBatchRoom>& rooms, bool parallel,
                   const std::function<void(int)>& idle = {}) {
    CRoomsBatch<Doc> batch(doc, rooms);
    batch.Compute(parallel, idle);
    return batch.Publish();
}
