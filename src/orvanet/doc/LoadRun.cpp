#include "LoadRun.h"

#include <cstdlib>
#include <cstring>

#include "DecimalNumber.h"

CLoadRun::CLoadRun(const CItems& location, const CString& folder, const CWallCompArray& components,
                   int winter, int year)
    : m_location(location), m_kvd(folder), m_components(components), m_nWinter(winter), m_nYear(year) {}

const loadcalc::COutdoorTables& CLoadRun::Outdoor() {
    if (!m_bOutdoorRead) {
        m_kvd.ReadYear(m_location.GetCountryName(), m_outdoor);
        m_bOutdoorRead = true;
    }
    return m_outdoor;
}

const loadcalc::CSunTables& CLoadRun::SunFor(int elevation, const CLoadPeriod& period, int lastPass) {
    CSunEntry& entry = m_sun[elevation];
    CItems place(m_location);
    place.SetAlt(elevation);
    loadcalc::ForEachPeriodMonth(period, [&](int month, int pass) {
        if (pass > lastPass) return false;
        if (!entry.done[month - 1]) loadcalc::CalcSunMonth(place, m_nYear, month, *entry.tables);
        entry.done[month - 1] = true;
        return true;
    });
    return *entry.tables;
}

const _HYXMATH& CLoadRun::OutdoorState(int hour, int month) {
    if (!m_bStateDone[hour - 1][month - 1]) {
        m_state[hour - 1][month - 1] =
            loadcalc::OutdoorState(m_hx, m_outdoor.humidityRead[month - 1],
                                   m_outdoor.tempRead[month - 1] == loadcalc::MonthRead::ok,
                                   m_outdoor.temp[hour - 1][month - 1],
                                   m_outdoor.rh[hour - 1][month - 1], m_location);
        m_bStateDone[hour - 1][month - 1] = true;
    }
    return m_state[hour - 1][month - 1];
}

const loadcalc::CRoomAir& CLoadRun::AirFor(double db, double rh, const CLoadPeriod& period) {
    std::uint64_t key[2];
    std::memcpy(&key[0], &db, sizeof db);
    std::memcpy(&key[1], &rh, sizeof rh);
    auto [it, fresh] = m_air.try_emplace({key[0], key[1]});
    CAirEntry& entry = it->second;
    if (fresh) entry.air->room = m_hx.cal_DBRH(db, rh, loadcalc::kPressure);
    loadcalc::ForEachPeriodMonth(period, [&](int month) {
        for (int h = period.nStartHour; h <= period.nEndHour; ++h) {
            if (entry.done[h - 1][month - 1]) continue;
            entry.air->change[h - 1][month - 1] =
                loadcalc::AirEnthalpyChange(m_hx, OutdoorState(h, month), entry.air->room);
            entry.done[h - 1][month - 1] = true;
        }
    });
    return *entry.air;
}

const loadcalc::CRoomAir& CLoadRun::Air(const CAirconData& room, const CLoadPeriod& period) {
    Outdoor();
    return AirFor(platform::LeadingDecimal(room.m_strRoomDb), platform::LeadingDecimal(room.m_strRoomRh), period);
}

CRoomLoadJob CLoadRun::Prepare(const CAirconData& room, const CLoadSettings& settings) {
    CRoomLoadJob job;
    job.room = &room;
    job.settings = settings;
    job.components = &m_components;
    job.nWinter = m_nWinter;
    job.outdoor = &Outdoor();
    // The sun is worked out up to the first month without temperatures, as far as the room gets.
    int lastPass = 11;
    const bool complete = loadcalc::ForEachPeriodMonth(settings.period, [&](int month, int pass) {
        if (m_outdoor.tempRead[month - 1] == loadcalc::MonthRead::ok) return true;
        lastPass = pass;
        return false;
    });
    job.sun = &SunFor(settings.nElevation, settings.period, lastPass);
    if (complete) job.air = &Air(room, settings.period);
    return job;
}

bool CLoadRun::SunToCopy(int month, int elevation) {
    if (m_bSunCopied[month - 1] && m_nSunCopied[month - 1] == elevation) return false;
    m_bSunCopied[month - 1] = true;
    m_nSunCopied[month - 1] = elevation;
    return true;
}
