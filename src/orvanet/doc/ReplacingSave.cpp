#include "ReplacingSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Exceptions.h"
#include "Folders.h"

namespace orvanet {

namespace {

void SyncToDisk(const std::string& native)
{
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) throw CFileException(CFileException::diskFull, "cannot write " + native);
}

}  // namespace

CString ReplacingTempPath(const CString& path)
{
    CString name;
    name.Format(".%s.%ld.tmp", static_cast<const char*>(platform::FileNameOf(path)),
                static_cast<long>(::getpid()));
    const CString folder = platform::FolderOf(path);
    return folder.IsEmpty() ? name : platform::JoinPath(folder, name);
}

void SaveReplacing(const CString& path, const std::function<void(CFile&)>& write)
{
    const CString temp = ReplacingTempPath(path);
    const std::string nativeTemp = platform::NativePath(temp);
    CFile file;
    CFileException error;
    if (!file.Open(temp, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
        throw error;
    try {
        write(file);
        file.Close();
        SyncToDisk(nativeTemp);
        if (std::rename(nativeTemp.c_str(), platform::NativePath(path).c_str()) != 0)
            throw CFileException(CFileException::accessDenied,
                                 "cannot replace " + platform::NativePath(path));
    } catch (...) {
        try {
            if (file.IsOpen()) file.Close();
        } catch (const CException&) {
        }
        std::remove(nativeTemp.c_str());
        throw;
    }
}

}  // namespace orvanet
