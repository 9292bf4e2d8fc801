#include "ReplacingSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Folders.h"
#include "ScriptedPorts.h"

namespace {

std::string Contents(const CString& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const CString& path, const std::string& text)
{
    std::ofstream(platform::NativePath(path), std::ios::binary) << text;
}

int FilesIn(const CString& folder)
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(platform::NativePath(folder))) {
        (void)e;
        ++n;
    }
    return n;
}

TEST(SaveReplacing, ReplacesTheFileWhenEverythingWasWritten)
{
    TempFolder folder;
    const CString path = folder.File("計画.air");
    WriteText(path, "old contents");
    orvanet::SaveReplacing(path, [](CFile& f) { f.Write("new", 3); });
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(SaveReplacing, AFailedWriteLeavesTheFormerFileWhole)
{
    TempFolder folder;
    const CString path = folder.File("plan.air");
    WriteText(path, "old contents");
    EXPECT_THROW(orvanet::SaveReplacing(path,
                                        [](CFile& f) {
                                            f.Write("half", 4);
                                            throw CArchiveException(CArchiveException::genericException);
                                        }),
                 CArchiveException);
    EXPECT_EQ(Contents(path), "old contents");
    EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(SaveReplacing, CreatesANewFileByNameInTheCurrentFolder)
{
    TempFolder folder;
    orvanet::SaveReplacing("fresh.air", [](CFile& f) { f.Write("x", 1); });
    EXPECT_EQ(Contents(folder.File("fresh.air")), "x");
    EXPECT_EQ(platform::FolderOf(orvanet::ReplacingTempPath(folder.File("a.air"))), folder.Path());
}

TEST(SaveReplacing, AFolderThatCannotBeWrittenIsAnErrorAndNothingChanges)
{
    TempFolder folder;
    const CString path = folder.File("missing/plan.air");
    EXPECT_THROW(orvanet::SaveReplacing(path, [](CFile&) {}), CFileException);
    EXPECT_FALSE(platform::FileExists(path));
}

}  // namespace
