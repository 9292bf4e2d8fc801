#pragma once
// A temporary application-data folder holding the shared data folder with a location file.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AppFolders.h"
#include "Folders.h"
#include "ScriptedPorts.h"

class DataFolderFixture {
public:
  DataFolderFixture() {
    const char* former = std::getenv("XDG_DATA_HOME");
    m_hadFormer = former != nullptr;
    if (former) m_former = former;
    ::setenv("XDG_DATA_HOME", platform::NativePath(m_tmp.File("share")).c_str(), 1);
  }
  ~DataFolderFixture() {
    if (m_hadFormer) ::setenv("XDG_DATA_HOME", m_former.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
  }

  // Records "name,lat,lat,long,long,..." of the location file.
  void WriteCountries(const std::vector<const char*>& names) {
    platform::CreateFolders(metgather::DataFolder());
    std::string bytes;
    int n = 0;
    for (const char* name : names) {
      CString r;
      r.Format("%-20.20s,%-4d,%-4d,%-4d,%-4d,%-5.1f,%-5.1f,%-5.1f,%-3d,\r\n", name, 30 + n % 10, n % 60, 130 + n % 10,
               (2 * n) % 60, 0.0, 33.0, 26.0, 0);
      bytes += r.str();
      ++n;
    }
    std::ofstream(platform::NativePath(platform::JoinPath(metgather::DataFolder(), "countrydata.cty")),
                  std::ios::binary)
        << bytes;
  }

  const TempFolder& Temp() const { return m_tmp; }

private:
  TempFolder m_tmp;
  bool m_hadFormer = false;
  std::string m_former;
};
