#include "Profile.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <cstdlib>

#include "CFile.h"
#include "Exceptions.h"
#include "Folders.h"
#include "ReplacingSave.h"
#include "SettingsText.h"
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

CProfile::CProfile(const CString& vendor, const CString& program) : m_path(FilePath(vendor, program)) {
  platform::CreateFolders(platform::FolderOf(m_path));
  // The store reads only what has been checked: it stops the program on some damaged lines and
  // reports others in its own words.
  const std::string text = platform::ReadSettingsFile(m_path);
  wxMemoryInputStream in(text.data(), text.size());
  m_config = std::make_unique<wxFileConfig>(in, wxConvUTF8);
  m_config->SetPath("/");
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
  m_dirty = true;
  return m_config->Write(Key(section, entry), static_cast<long>(value)) && Flush();
}

CString CProfile::GetString(const char* section, const char* entry, const char* defaultValue) const {
  wxString v;
  if (!m_config->Read(Key(section, entry), &v)) return CString(defaultValue ? defaultValue : "");
  // Values are often file names (the recent files): kept as the system gave them.
  const wxScopedCharBuffer utf8 = v.utf8_str();
  return platform::FromNativePath(std::string(utf8.data(), utf8.length()));
}

BOOL CProfile::WriteString(const char* section, const char* entry, const char* value) {
  m_dirty = true;
  const bool done = value ? m_config->Write(Key(section, entry), gui::ToWx(value)) : m_config->DeleteEntry(Key(section, entry));
  return done && Flush();
}

bool CProfile::Flush() {
  if (!m_dirty) return true;
  wxMemoryOutputStream out;
  if (!m_config->Save(out, wxConvUTF8)) return false;
  std::string text(out.GetLength(), '\0');
  out.CopyTo(text.data(), text.size());
  try {
    platform::SaveReplacing(m_path, [&](CFile& file) { file.Write(text.data(), static_cast<UINT>(text.size())); });
  } catch (const CFileException&) {
    return false;
  }
  m_dirty = false;
  return true;
}
