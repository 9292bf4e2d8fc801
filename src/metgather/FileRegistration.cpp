#include "FileRegistration.h"

#include <filesystem>
#include <system_error>

#include "Folders.h"

namespace fs = std::filesystem;

namespace metgather {

bool MoveReplacing(const CString& from, const CString& to) {
  const fs::path source = platform::NativePath(from);
  const fs::path target = platform::NativePath(to);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) return false;
  if (fs::equivalent(source, target, ec)) return true;
  fs::rename(source, target, ec);
  if (!ec) return true;
  // Another volume: a complete copy beside the target first, then the swap.
  fs::path temporary = target;
  temporary += ".part";
  ec.clear();
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  fs::remove(source, ec);
  return true;
}

}  // namespace metgather
