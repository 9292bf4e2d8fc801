// libFuzzer harness of a project opened and calculated from start to end: the project file is
// read as the document reads it, and each room (the first few) is calculated for July and August
// against a sound yearly outdoor data file. Property: no fault, and no number the reports show
// (every load of a room's result) is anything but finite.
#include <cmath>

#include "CFile.h"
#include "COrvanetDocData.h"
#include "FuzzScratch.h"
#include "LoadProgress.h"
#include "OutdoorDataFile.h"
#include "Ports.h"
#include "RoomLoadCalc.h"
#include "RoomLoadMembers.h"

namespace {

constexpr int kRoomsCalculated = 4;
constexpr const char* kPlace = "fuzz";

struct CalcDoc : COrvanetDocData, CRoomLoadMembers<CalcDoc> {
    const void* GetTreeView() const { return nullptr; }
    void AnnounceLoadedRoom(int) override {}
    void SetModifiedFlag(BOOL) override {}
    void RepaintViews() override {}
    void SetProjectTitle(const CString&) override {}
    void UpdateAllViews(const void*, long, const void*) {}
};

struct QuietProgress : CLoadProgress {
    void BeginProgress(int) override {}
    void SetProgressTitle(const CString&) override {}
    void SetProgressPos(int) override {}
    void EndProgress() override {}
};

// Every question answered with OK, as a user who clicks through.
struct OkToEverything : IMessageBoxPort {
    int Show(const CString&, const CString&, UINT) override { return IDOK; }
};

struct FixedTime : IClockPort {
    LocalTime Now() override { return LocalTime{2026, 7, 1, 10, 0, 0}; }
};

// The ports and the yearly outdoor data file, once per process.
void SetUpOnce()
{
    static const bool done = [] {
        static OkToEverything box;
        static FixedTime clock;
        ports::SetMessageBox(&box);
        ports::SetClock(&clock);
        kvd::Header header;
        header.title = "fuzz";
        kvd::TemperatureBlock temps;
        kvd::HumidityBlock hums;
        for (int m = 0; m < 12; ++m)
            for (int h = 0; h < 24; ++h) {
                temps[m][h] = 5.0 + 2.0 * m + 0.4 * h;
                hums[m][h] = 40 + h;
            }
        CFile file;
        const std::string path = fuzz::ScratchFolder() + "/" + kPlace + ".kvd";
        if (!kvd::OpenForWriting(file, path.c_str()) || !kvd::WriteWholeFile(file, header, temps, hums)) std::abort();
        file.Close();
        return true;
    }();
    (void)done;
}

void RequireFinite(const double* values, int count)
{
    for (int i = 0; i < count; ++i) fuzz::Require(std::isfinite(values[i]), "a calculated load is not finite");
}

void RequireFinite(const CResultData& r)
{
    for (const double* table : {r.m_dLight, r.m_dPeopleSensible, r.m_dPeopleLatent, r.m_dMachine})
        RequireFinite(table, 24);
    for (const auto* table : {&r.m_dWall, &r.m_dGlass, &r.m_dInfiltSensible, &r.m_dInfiltLatent, &r.m_dOaSensible,
                              &r.m_dOaLatent})
        RequireFinite(&(*table)[0][0], 24 * 12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    const std::string path = fuzz::WriteScratch("calc.air", data, size);
    if (path.empty()) return 0;
    CalcDoc doc;
    doc.m_strDataFolder = fuzz::ScratchFolder().c_str();
    CWallCompData comp;
    comp.m_strCode = "W1";
    comp.m_strU = "0.5000";
    comp.m_dFactor[0] = 0.5;
    comp.m_dFactor[1] = 0.3;
    comp.m_dFactor[2] = 0.2;
    doc.m_WallCompArray.Add(comp);
    {
        CFile file;
        if (!file.Open(path.c_str(), CFile::modeRead)) return 0;
        try {
            CArchive ar(&file, CArchive::load);
            doc.SerializeProject(ar);
        } catch (const CException&) {
            return 0;  // refused: nothing is calculated
        }
    }
    // The project's own place has no yearly file here; the one written above stands in for it.
    doc.m_Location.SetCountryName(kPlace);
    CLoadSettings settings;
    settings.period = {8, 18, 7, 8};
    QuietProgress progress;
    const int rooms = doc.m_RoomArray.GetSize() < kRoomsCalculated ? doc.m_RoomArray.GetSize() : kRoomsCalculated;
    for (int r = 0; r < rooms; ++r) {
        CAirconData copy;
        try {
            CRoomLoadCalc<CalcDoc>(doc).RunRoomLoad(r, settings, progress, false, copy);
        } catch (const CException&) {
            continue;
        }
        if (r < doc.m_ResultArray.GetSize()) RequireFinite(doc.m_ResultArray[r]);
    }
    return 0;
}
