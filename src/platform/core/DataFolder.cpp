#include "DataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "CFile.h"
#include "Folders.h"
#include "Ports.h"
#include "ReplacingSave.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

CString& ShippedOverride() {
  static CString folder;
  return folder;
}

bool CopyWhole(const fs::path& from, const CString& to) {
  std::ifstream in(from, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  try {
    SaveReplacing(to, [&](CFile& file) { file.Write(bytes.data(), static_cast<UINT>(bytes.size())); });
    return true;
  } catch (const CFileException&) {
    return false;
  }
}

}  // namespace

CString DataFolder() { return JoinPath(JoinPath(ApplicationDataFolder(), "Vostrel Lab"), "Orvanet"); }

CString ShippedDataFolder() {
  return ShippedOverride().IsEmpty() ? JoinPath(ProgramFolder(), "data") : ShippedOverride();
}

void SetShippedDataFolder(const CString& folder) { ShippedOverride() = folder; }

int InstallShippedData(const CString& dataFolder, const CString& shippedFolder) {
  std::error_code ec;
  fs::directory_iterator it(NativePath(shippedFolder), ec);
  if (ec) return 0;
  const fs::path target = NativePath(dataFolder);
  int copied = 0;
  for (const fs::directory_entry& entry : it) {
    if (!entry.is_regular_file(ec)) continue;
    const fs::path to = target / entry.path().filename();
    if (fs::exists(fs::symlink_status(to, ec))) continue;
    if (!CreateFolders(dataFolder)) return copied;
    // A copy that fails (a full disk, a folder without write access) is left out, and one cut
    // short leaves nothing: the program then asks for the file as it does for any missing one.
    if (CopyWhole(entry.path(), FromNativePath(to.string()))) ++copied;
  }
  return copied;
}

bool EnterDataFolder(const CString& folder) {
  if (SetCurrentFolder(folder)) return true;
  CString text;
  text.Format("データフォルダー「%s」を作成できないか、開けません。\n場所や外気のデータは読み込めません。", folder.GetString());
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  std::error_code ec;
  std::string empty = (fs::temp_directory_path(ec) / "data-folder-XXXXXX").string();
  if (!ec && mkdtemp(empty.data()) && SetCurrentFolder(FromNativePath(empty))) ::rmdir(empty.c_str());
  return false;
}

CString InstallShippedData() {
  const CString folder = DataFolder();
  InstallShippedData(folder, ShippedDataFolder());
  return folder;
}

}  // namespace platform
