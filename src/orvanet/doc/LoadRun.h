#pragma once
// One calculation run on the main thread: it reads the yearly outdoor file once, works out the
// sun of each elevation and month once and the air states of each hour once, and hands every
// room a job over these shared tables. Questions and messages (the file search, the
// psychrometric range) come up here, never while the rooms are computed.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "CItems.h"
#include "OutdoorDataSource.h"
#include "RoomLoadEngine.h"

class CLoadRun {
public:
    // location: the project's place (its altitude is replaced by each room's elevation);
    // folder: the data folder of the yearly file; year: the year of the months' 15th days.
    CLoadRun(const CItems& location, const CString& folder, const CWallCompArray& components, int winter,
             int year);
    CLoadRun(const CLoadRun&) = delete;
    CLoadRun& operator=(const CLoadRun&) = delete;

    // The job of one room; the tables it refers to live as long as the run.
    CRoomLoadJob Prepare(const CAirconData& room, const CLoadSettings& settings);

    // The room air of the room's dry bulb and humidity with its enthalpy changes over the
    // period, as the run's jobs use them (months without data take the design state).
    const loadcalc::CRoomAir& Air(const CAirconData& room, const CLoadPeriod& period);

    // The yearly file as read for this run (read on first use).
    const loadcalc::COutdoorTables& Outdoor();
    const loadcalc::CSunTables& Sun(int elevation) const { return *m_sun.at(elevation).tables; }
    CKvdSource& Source() { return m_kvd; }
    // True unless the document's month already holds this run's sun of that elevation: the
    // outcomes of a run are written one after the other and nothing else writes the tables
    // meanwhile.
    bool SunToCopy(int month, int elevation);

private:
    struct CSunEntry {
        std::unique_ptr<loadcalc::CSunTables> tables = std::make_unique<loadcalc::CSunTables>();
        bool done[12] = {};
    };
    struct CAirEntry {
        std::unique_ptr<loadcalc::CRoomAir> air = std::make_unique<loadcalc::CRoomAir>();
        bool done[24][12] = {};
    };

    const loadcalc::CSunTables& SunFor(int elevation, const CLoadPeriod& period, int lastPass);
    const loadcalc::CRoomAir& AirFor(double db, double rh, const CLoadPeriod& period);
    const _HYXMATH& OutdoorState(int hour, int month);

    CItems m_location;
    CKvdSource m_kvd;
    const CWallCompArray& m_components;
    int m_nWinter;
    int m_nYear;
    CHyxmathApp m_hx;
    bool m_bOutdoorRead = false;
    bool m_bSunCopied[12] = {};
    int m_nSunCopied[12] = {};
    loadcalc::COutdoorTables m_outdoor;
    _HYXMATH m_state[24][12] = {};
    bool m_bStateDone[24][12] = {};
    std::map<int, CSunEntry> m_sun;
    // Keyed by the bits of the dry bulb and humidity, so that any value finds its entry.
    std::map<std::pair<std::uint64_t, std::uint64_t>, CAirEntry> m_air;
};
