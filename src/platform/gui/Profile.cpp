#include "Profile.h"

#include <wx/fileconf.h>

#include <cstdlib>

#include "Folders.h"
#include "WxText.h"

namespace {
wxString Key(const char* section, const char* entry) {
  return "/" + gui::ToWx(section) + "/" + gui::ToWx(entry);
}
}  // namespace

CString CProfile::FilePath(const CString& vendor, const CString& program) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  CString base;
  if (xdg && *xdg) base = platform::FromNativePath(xdg);
  else base = platform::JoinPath(platform::HomeFolder(), ".config");
  return platform::JoinPath(platform::JoinPath(base, vendor), program + ".conf");
}

CProfile::CProfile(const CString& vendor, const CString& program) {
  const CString path = FilePath(vendor, program);
  platform::CreateFolders(platform::FolderOf(path));
  // The path is complete: wxWidgets is not asked for its own folders, which it only knows once an
  // application object exists.
  m_config = std::make_unique<wxFileConfig>(gui::ToWx(program), gui::ToWx(vendor), gui::ToWx(path),
                                            wxEmptyString, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
  // Values are paths and servers as the user gave them: "$NAME" is text, not the environment.
  m_config->SetExpandEnvVars(false);
}

CProfile::~CProfile() { Flush(); }

UINT CProfile::GetInt(const char* section, const char* entry, int defaultValue) const {
  long v = defaultValue;
  m_config->Read(Key(section, entry), &v, defaultValue);
  return static_cast<UINT>(v);
}

// A setting is on disk once written, as in the registry: a program that is killed keeps it.
BOOL CProfile::WriteInt(const char* section, const char* entry, int value) {
  return m_config->Write(Key(section, entry), static_cast<long>(value)) && m_config->Flush();
}

CString CProfile::GetString(const char* section, const char* entry, const char* defaultValue) const {
  wxString v;
  if (!m_config->Read(Key(section, entry), &v)) return CString(defaultValue ? defaultValue : "");
  // Values are often file names (the recent files): kept as the system gave them.
  const wxScopedCharBuffer utf8 = v.utf8_str();
  return platform::FromNativePath(std::string(utf8.data(), utf8.length()));
}

BOOL CProfile::WriteString(const char* section, const char* entry, const char* value) {
  const bool done = value ? m_config->Write(Key(section, entry), gui::ToWx(value)) : m_config->DeleteEntry(Key(section, entry));
  return done && m_config->Flush();
}

void CProfile::Flush() { m_config->Flush(); }
