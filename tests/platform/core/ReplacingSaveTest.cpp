#include "ReplacingSave.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "CArchive.h"
#include "CFile.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

// Counts every change of the process's file-creation mask made through the C library (this
// definition stands in for the library's own in every part of the test program).
std::atomic<int> g_umaskCalls{0};
extern "C" mode_t umask(mode_t mask)
{
    ++g_umaskCalls;
    return static_cast<mode_t>(syscall(SYS_umask, mask));
}

namespace {

int FilesIn(const CString& folder)
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(platform::NativePath(folder))) {
        (void)e;
        ++n;
    }
    return n;
}

mode_t ModeOf(const CString& path)
{
    struct stat st {};
    EXPECT_EQ(lstat(platform::NativePath(path).c_str(), &st), 0);
    return st.st_mode & 07777;
}

void SaveText(const CString& path, const std::string& text)
{
    platform::SaveReplacing(path, [&](CFile& f) { f.Write(text.data(), static_cast<UINT>(text.size())); });
}

TEST(SaveReplacing, ReplacesTheFileWhenEverythingWasWritten)
{
    TempFolder folder;
    const CString path = folder.File("計画.air");
    WriteFileBytes(path, "old contents");
    SaveText(path, "new");
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(SaveReplacing, AFailedWriteLeavesTheFormerFileWhole)
{
    TempFolder folder;
    const CString path = folder.File("plan.air");
    WriteFileBytes(path, "old contents");
    EXPECT_THROW(platform::SaveReplacing(path,
                                         [](CFile& f) {
                                             f.Write("half", 4);
                                             throw CArchiveException(CArchiveException::genericException);
                                         }),
                 CArchiveException);
    EXPECT_EQ(FileBytes(path), "old contents");
    EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(SaveReplacing, CreatesANewFileByNameInTheCurrentFolder)
{
    TempFolder folder;
    SaveText("fresh.air", "x");
    EXPECT_EQ(FileBytes(folder.File("fresh.air")), "x");
    EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(SaveReplacing, AFolderThatCannotBeWrittenIsAnErrorAndNothingChanges)
{
    TempFolder folder;
    const CString path = folder.File("missing/plan.air");
    EXPECT_THROW(platform::SaveReplacing(path, [](CFile&) {}), CFileException);
    EXPECT_FALSE(platform::FileExists(path));
}

TEST(SaveReplacing, KeepsTheModeOfTheFormerFile)
{
    TempFolder folder;
    for (mode_t mode : {0600u, 0640u, 0664u}) {
        const CString path = folder.File("p.air");
        WriteFileBytes(path, "old");
        ASSERT_EQ(chmod(platform::NativePath(path).c_str(), mode), 0);
        SaveText(path, "new");
        EXPECT_EQ(ModeOf(path), mode);
        EXPECT_EQ(FileBytes(path), "new");
    }
}

TEST(SaveReplacing, WritesThroughALinkToTheFileItNames)
{
    TempFolder folder;
    ASSERT_TRUE(platform::CreateFolders(folder.File("real")));
    const CString real = folder.File("real/p.air");
    const CString link = folder.File("p.air");
    WriteFileBytes(real, "old");
    ASSERT_EQ(symlink("real/p.air", platform::NativePath(link).c_str()), 0);
    SaveText(link, "new");
    struct stat st {};
    ASSERT_EQ(lstat(platform::NativePath(link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(FileBytes(real), "new");
    EXPECT_EQ(FilesIn(folder.File("real")), 1);
}

TEST(SaveReplacing, RefusesAReadOnlyFileAndSaysSo)
{
    TempFolder folder;
    const CString path = folder.File("p.air");
    WriteFileBytes(path, "old");
    ASSERT_EQ(chmod(platform::NativePath(path).c_str(), 0444), 0);
    try {
        SaveText(path, "new");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        EXPECT_EQ(platform::SaveFailureText(e),
                  "「" + path + "」を保存できませんでした。\n"
                  "読み取り専用のファイルか、書き込みが許可されていない場所です。\n元のファイルは変更されていません。");
    }
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(SaveReplacing, KeepingContentsStartsFromTheFormerBytes)
{
    TempFolder folder;
    const CString path = folder.File("c.kvd");
    WriteFileBytes(path, "abcdef");
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    f.Seek(2, CFile::begin);
    f.Write("XY", 2);
    EXPECT_EQ(FileBytes(path), "abcdef");  // nothing changes before the save is done
    f.Close();
    EXPECT_EQ(FileBytes(path), "abXYef");
}

TEST(SaveReplacing, TheLeftoverOfAKilledSaveGoesWithTheNextSaveOrOpen)
{
    TempFolder folder;
    const CString path = folder.File("p.air");
    WriteFileBytes(path, "old");
    WriteFileBytes(folder.File(".p.air.123.tmp"), "not ours");
    KilledSave(path);
    EXPECT_EQ(FilesIn(folder.Path()), 3);
    EXPECT_EQ(FileBytes(path), "old");
    SaveText(folder.File("other.air"), "x");
    EXPECT_EQ(FolderListing(folder.Path()), ".p.air.123.tmp\nother.air\np.air\n");

    KilledSave(path);
    EXPECT_EQ(FilesIn(folder.Path()), 4);
    platform::RemoveLeftoverSaves(folder.Path());
    EXPECT_EQ(FolderListing(folder.Path()), ".p.air.123.tmp\nother.air\np.air\n");
}

TEST(SaveReplacing, FilesThatOnlyLookLikeLeftoversAreTheUsersAndStay)
{
    TempFolder folder;
    const CString path = folder.File("big.air");
    WriteFileBytes(path, "old");
    const char* const lookalikes[] = {".big.air.backup.savetmp", ".notes.txt.abc123.savetmp",
                                      ".big.air.abcdefgh01234567.savetmp", ".big.air.ABCDEFGH0000000000000000.savetmp"};
    for (const char* name : lookalikes) WriteFileBytes(folder.File(name), "the user's");
    SaveText(path, "new");
    platform::RemoveLeftoverSaves(folder.Path());
    for (const char* name : lookalikes) EXPECT_EQ(FileBytes(folder.File(name)), "the user's") << name;
    EXPECT_EQ(FilesIn(folder.Path()), 5);
}

TEST(SaveReplacing, ALinkPlantedByAnotherUserIsNeverWrittenThrough)
{
    if (geteuid() != 0) GTEST_SKIP() << "a link owned by another user can only be made as root";
    TempFolder folder;
    // The victim's file, and a shared folder (world-writable, sticky) where another user planted a link to it.
    ASSERT_TRUE(platform::CreateFolders(folder.File("home/.ssh")));
    const CString keys = folder.File("home/.ssh/authorized_keys");
    WriteFileBytes(keys, "ssh-ed25519 AAAA victim");
    ASSERT_TRUE(platform::CreateFolders(folder.File("shared")));
    ASSERT_EQ(chmod(platform::NativePath(folder.File("shared")).c_str(), 01777), 0);
    const CString planted = folder.File("shared/plan.air");
    ASSERT_EQ(symlink(platform::NativePath(keys).c_str(), platform::NativePath(planted).c_str()), 0);
    ASSERT_EQ(lchown(platform::NativePath(planted).c_str(), 65534, 65534), 0);
    try {
        SaveText(planted, "a project");
        ADD_FAILURE() << "the save wrote through another user's link";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::untrustedLink);
        EXPECT_EQ(platform::SaveFailureText(e), "「" + planted + "」を保存できませんでした。\n"
                  "他のユーザーが置いたリンクです。リンク先には書き込みません。\n元のファイルは変更されていません。");
    }
    EXPECT_EQ(FileBytes(keys), "ssh-ed25519 AAAA victim");
    EXPECT_EQ(FolderListing(folder.File("home/.ssh")), "authorized_keys\n");
    EXPECT_EQ(FolderListing(folder.File("shared")), "plan.air\n");
    // The user's own link there is followed as before.
    const CString own = folder.File("shared/own.air");
    ASSERT_EQ(symlink(platform::NativePath(keys).c_str(), platform::NativePath(own).c_str()), 0);
    SaveText(own, "mine");
    EXPECT_EQ(FileBytes(keys), "mine");
}

// Another user's shared folder: the project was opened from shared/mproj; that user then renamed
// mproj and put a link of that name to the victim's autostart folder.
struct SwappedFolder {
    TempFolder folder;
    CString autostart, project, renamed;
    SwappedFolder()
    {
        autostart = folder.File("home/.config/autostart");
        EXPECT_TRUE(platform::CreateFolders(autostart));
        EXPECT_TRUE(platform::CreateFolders(folder.File("shared/mproj")));
        EXPECT_EQ(chmod(platform::NativePath(folder.File("shared")).c_str(), 01777), 0);
        project = folder.File("shared/mproj/plan.air");
        WriteFileBytes(project, "opened");
        renamed = folder.File("shared/mproj-old");
        EXPECT_EQ(rename(platform::NativePath(folder.File("shared/mproj")).c_str(), platform::NativePath(renamed).c_str()), 0);
    }
    void PlantLink(const char* name, const CString& to)
    {
        const CString link = folder.File(name);
        EXPECT_EQ(symlink(platform::NativePath(to).c_str(), platform::NativePath(link).c_str()), 0);
        EXPECT_EQ(lchown(platform::NativePath(link).c_str(), 65534, 65534), 0);
    }
};

TEST(SaveReplacing, AFolderSwappedForAnotherUsersLinkIsNeverWrittenInto)
{
    if (geteuid() != 0) GTEST_SKIP() << "a link owned by another user can only be made as root";
    // The link stands for the project's own folder, or for one further up the path.
    const struct {
        const char* link;
        const char* to;
        const char* saved;
    } cases[] = {{"shared/mproj", "home/.config/autostart", "shared/mproj/plan.air"},
                 {"shared/mproj", "home/.config", "shared/mproj/autostart/plan.air"}};
    for (const auto& c : cases) {
        SwappedFolder s;
        s.PlantLink(c.link, s.folder.File(c.to));
        const CString target = s.folder.File(c.saved);
        try {
            SaveText(target, "a project");
            ADD_FAILURE() << "the save wrote through another user's folder link " << c.saved;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::untrustedLink);
            EXPECT_EQ(e.m_strFileName, target);
            EXPECT_EQ(platform::SaveFailureText(e), "「" + target + "」を保存できませんでした。\n「" + s.folder.File(c.link) +
                      "」は他のユーザーが置いたリンクです。リンク先には書き込みません。\n元のファイルは変更されていません。");
        }
        EXPECT_EQ(FilesIn(s.autostart), 0) << c.saved;
        EXPECT_EQ(FileBytes(s.renamed + "/plan.air"), "opened");
    }
}

TEST(SaveReplacing, TheUsersOwnFolderLinksAreFollowed)
{
    TempFolder folder;
    ASSERT_TRUE(platform::CreateFolders(folder.File("real/sub")));
    ASSERT_EQ(symlink("real", platform::NativePath(folder.File("mine")).c_str()), 0);
    ASSERT_EQ(symlink("../real/sub", platform::NativePath(folder.File("real/up")).c_str()), 0);
    SaveText(folder.File("mine/up/plan.air"), "a project");
    EXPECT_EQ(FileBytes(folder.File("real/sub/plan.air")), "a project");
    SaveText(folder.File("mine/./up/../sub/plan.air"), "again");
    EXPECT_EQ(FileBytes(folder.File("real/sub/plan.air")), "again");
    EXPECT_EQ(FilesIn(folder.File("real/sub")), 1);
}

TEST(SaveReplacing, OnlyRegularFilesAreReplaced)
{
    TempFolder folder;
    struct Node {
        const char* name;
        mode_t type;
    };
    for (const Node node : {Node{"fifo.air", S_IFIFO}, Node{"mydev", S_IFCHR}}) {
        const CString path = folder.File(node.name);
        if (mknod(platform::NativePath(path).c_str(), node.type | 0666, node.type == S_IFCHR ? makedev(1, 5) : 0) != 0) {
            EXPECT_EQ(node.type, static_cast<mode_t>(S_IFCHR)) << "cannot make " << node.name;
            continue;  // a device node can only be made as root
        }
        try {
            SaveText(path, "a project");
            ADD_FAILURE() << node.name << " was replaced";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::notRegular) << node.name;
            EXPECT_EQ(e.m_strFileName, path);
        }
        struct stat st {};
        ASSERT_EQ(lstat(platform::NativePath(path).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, node.type) << node.name;
        ASSERT_EQ(unlink(platform::NativePath(path).c_str()), 0);
        EXPECT_EQ(FilesIn(folder.Path()), 0) << node.name;
    }
}

TEST(SaveReplacing, NeverTouchesTheProcessFileCreationMask)
{
    TempFolder folder;
    const mode_t mask = umask(027);
    g_umaskCalls = 0;
    SaveText(folder.File("new.air"), "x");
    SaveText(folder.File("new.air"), "y");
    EXPECT_EQ(g_umaskCalls.load(), 0);
    umask(mask);
}

TEST(SaveReplacing, ANewFileFollowsTheFileCreationMask)
{
    TempFolder folder;
    for (const mode_t mask : {027u, 002u}) {
        const mode_t before = umask(mask);
        const CString path = folder.File(mask == 027u ? "a.air" : "b.air");
        SaveText(path, "x");
        umask(before);
        EXPECT_EQ(ModeOf(path), 0666u & ~mask);
    }
}

TEST(SaveReplacing, NoDescriptorOfTheSaveReachesAStartedProgram)
{
    TempFolder folder;
    CFile running;
    ASSERT_TRUE(running.Open(folder.File("a.air"), CFile::modeCreate | CFile::modeWrite));
    int ours = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const auto target = std::filesystem::read_symlink(e.path(), ec).string();
        if (ec || target.find(".savetmp") == std::string::npos) continue;
        ++ours;
        const int fd = std::stoi(e.path().filename().string());
        EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << target;
    }
    EXPECT_EQ(ours, 2);  // the file and its lock
    running.Close();
}

TEST(SaveReplacing, AReplacedFileLosesItsSetIdBits)
{
    TempFolder folder;
    const CString path = folder.File("tool");
    WriteFileBytes(path, "old");
    ASSERT_EQ(chmod(platform::NativePath(path).c_str(), 06755), 0);
    SaveText(path, "new");
    EXPECT_EQ(ModeOf(path), 0755u);
}

TEST(SaveReplacing, RootKeepsTheOwnerOfAnotherUsersFile)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can save a file owned by another user";
    TempFolder folder;
    const CString path = folder.File("p.air");
    WriteFileBytes(path, "old");
    ASSERT_EQ(chown(platform::NativePath(path).c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(platform::NativePath(path).c_str(), 0640), 0);
    SaveText(path, "new");
    struct stat st {};
    ASSERT_EQ(stat(platform::NativePath(path).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FileBytes(path), "new");
}

TEST(SaveReplacing, ASaveStillRunningKeepsItsTemporaryFile)
{
    TempFolder folder;
    CFile running;
    ASSERT_TRUE(running.Open(folder.File("a.air"), CFile::modeCreate | CFile::modeWrite));
    running.Write("a", 1);
    SaveText(folder.File("b.air"), "b");
    platform::RemoveLeftoverSaves(folder.Path());
    running.Close();
    EXPECT_EQ(FileBytes(folder.File("a.air")), "a");
    EXPECT_EQ(FolderListing(folder.Path()), "a.air\nb.air\n");
}

TEST(SaveReplacing, EveryFailedStepKeepsTheFileAndIsReported)
{
    TempFolder folder;
    const CString path = folder.File("p.air");
    WriteFileBytes(path, "old contents");
    ExpectEveryFaultKeepsTheFile(path, [&] {
        try {
            platform::SaveReplacing(path, [](CFile& f) {
                CArchive ar(&f, CArchive::store);
                ar << 1 << 2.5;
                ar.Close();
            });
        } catch (const CFileException& e) {
            platform::ReportSaveFailure(e);
        }
    });
    SaveText(path, "new");  // nothing is left armed
    EXPECT_EQ(FileBytes(path), "new");
}

TEST(FileFaults, AFailedWriteIsNeverPutInPlaceByALaterClose)
{
    TempFolder folder;
    const CString path = folder.File("p.txt");
    WriteFileBytes(path, "old");
    CStdioFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
    platform::InjectFileFault(platform::FileStep::Write, 2, ENOSPC);
    f.WriteString("one\n");
    EXPECT_THROW(f.WriteString("two\n"), CFileException);
    platform::ClearFileFaults();
    f.WriteString("three\n");
    try {
        f.Close();
        ADD_FAILURE() << "a file with a lost write was saved";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
        EXPECT_EQ(e.m_strFileName, path);
    }
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(FilesIn(folder.Path()), 1);
}

TEST(FileFaults, AFailedFlushIsReported)
{
    TempFolder folder;
    CFile f;
    ASSERT_TRUE(f.Open(folder.File("p.bin"), CFile::modeCreate | CFile::modeWrite));
    f.Write("x", 1);
    platform::InjectFileFault(platform::FileStep::Flush, 1, EIO);
    try {
        f.Flush();
        ADD_FAILURE() << "the failed flush was not reported";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::hardIO);
    }
    platform::ClearFileFaults();
    EXPECT_THROW(f.Close(), CFileException);
    EXPECT_FALSE(platform::FileExists(folder.File("p.bin")));
}

TEST(StdioFileText, WritesATextByItsLengthPastANulByte)
{
    TempFolder folder;
    const CString path = folder.File("n.txt");
    CStdioFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    f.WriteString(CString(std::string("a\0b\n", 4)));
    f.Close();
    EXPECT_EQ(FileBytes(path), std::string("a\0b\r\n", 5));
}

}  // namespace

namespace {

// Another user who may write the folder (no sticky bit) swaps every temporary file of ours for a
// file of theirs while the saves run: no save may put that file in place and call itself done.
TEST(SaveReplacing, ATemporaryFileSwappedByAnotherIsNeverPutInPlaceAsSaved)
{
    TempFolder folder;
    const CString path = folder.File("plan.air");
    WriteFileBytes(path, "old");
    const std::string native = platform::NativePath(folder.Path());
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread other([&] {
        while (!stop) {
            for (const auto& e : std::filesystem::directory_iterator(native)) {
                const std::string name = e.path().filename().string();
                if (name.size() < 8 || name.compare(name.size() - 8, 8, ".savetmp") != 0) continue;
                if (unlink(e.path().c_str()) != 0) continue;
                const int fd = open(e.path().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (fd < 0) continue;
                (void)!write(fd, "theirs", 6);
                close(fd);
                ++swaps;
            }
        }
    });
    const std::string mine(4096, 'm');
    int doneWrong = 0, toldSwapped = 0;
    for (int i = 0; i < 300; ++i) {
        try {
            SaveText(path, mine);
            doneWrong += FileBytes(path) != mine;
        } catch (const CFileException& e) {
            // The swap may also meet the save between its steps (a rename of a name just removed).
            if (e.m_cause == CFileException::tempReplaced || e.m_cause == CFileException::savedReplaced) ++toldSwapped;
        }
    }
    stop = true;
    other.join();
    EXPECT_EQ(doneWrong, 0) << "saves reported done with another's file in place";
    if (swaps == 0) GTEST_SKIP() << "the other thread never met a temporary file";
    EXPECT_GT(toldSwapped, 0);
}

// The refusal names the swapped file; only a swap at the rename itself says the file changed.
TEST(SaveReplacing, TheMessageOfASwappedTemporaryFileSaysWhetherTheFileChanged)
{
    const CString path = "/shared/plan.air";
    EXPECT_EQ(platform::SaveFailureText(CFileException(CFileException::tempReplaced, EEXIST, path, "")),
              "「/shared/plan.air」を保存できませんでした。\n保存中の一時ファイルが他のユーザーのファイルに置き換えられました。\n"
              "元のファイルは変更されていません。");
    EXPECT_EQ(platform::SaveFailureText(CFileException(CFileException::savedReplaced, EEXIST, path, "")),
              "「/shared/plan.air」を保存できませんでした。\n保存中の一時ファイルが他のユーザーのファイルに置き換えられました。\n"
              "ファイルには他のユーザーが書いた内容が入っています。他のユーザーが書き込めないフォルダーに保存し直してください。");
}

// A folder swapped for another user's link while saves run: every refusal names that link,
// never the project's folder below it (the save goes to a folder inside the swapped one).
TEST(SaveReplacing, AFolderLinkSwappedInDuringSavesIsNamedItself)
{
    if (geteuid() != 0) GTEST_SKIP() << "a link owned by another user can only be made as root";
    SwappedFolder s;
    const std::string link = platform::NativePath(s.folder.File("shared/mproj"));
    const std::string real = platform::NativePath(s.renamed);
    ASSERT_TRUE(platform::CreateFolders(s.renamed + "/sub"));
    ASSERT_EQ(rename(real.c_str(), link.c_str()), 0);  // the project's folder back in place
    const std::string away = platform::NativePath(s.folder.File("home/.config/autostart"));
    std::atomic<bool> stop{false};
    // The other user's link, made ready beside and moved in whole (a link of root's would be trusted).
    const std::string ready = link + "-ready";
    ASSERT_EQ(symlink(away.c_str(), ready.c_str()), 0);
    ASSERT_EQ(lchown(ready.c_str(), 65534, 65534), 0);
    std::thread other([&] {
        while (!stop) {
            if (rename(link.c_str(), real.c_str()) != 0) continue;
            (void)rename(ready.c_str(), link.c_str());
            (void)rename(link.c_str(), ready.c_str());
            (void)rename(real.c_str(), link.c_str());
        }
    });
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        try {
            SaveText(s.folder.File("shared/mproj/sub/plan.air"), "a project");
        } catch (const CFileException& e) {
            if (e.m_cause != CFileException::untrustedLink) continue;  // the folder was away for a moment
            ++refused;
            EXPECT_EQ(e.m_strLink, s.folder.File("shared/mproj")) << "try " << i;
        }
    }
    stop = true;
    other.join();
    EXPECT_EQ(FilesIn(s.autostart), 0);
    if (refused == 0) GTEST_SKIP() << "no save met the link";
}

}  // namespace
