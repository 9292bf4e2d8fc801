#pragma once
// The program's settings: sections of named integers and texts, kept in a wxWidgets
// configuration file in the XDG config folder: <config>/<vendor>/<program>.conf.
#include <memory>

#include "CString.h"

class wxFileConfig;

class CProfile {
public:
  CProfile(const CString& vendor, const CString& program);
  ~CProfile();
  CProfile(const CProfile&) = delete;
  CProfile& operator=(const CProfile&) = delete;

  // $XDG_CONFIG_HOME, else ~/.config, then the vendor's folder and the program's file.
  static CString FilePath(const CString& vendor, const CString& program);

  UINT GetInt(const char* section, const char* entry, int defaultValue) const;
  BOOL WriteInt(const char* section, const char* entry, int value);
  CString GetString(const char* section, const char* entry, const char* defaultValue) const;
  BOOL WriteString(const char* section, const char* entry, const char* value);
  // Writes the settings when they changed; false when they could not be written.
  bool Flush();
  wxFileConfig& Config() { return *m_config; }

private:
  CString m_path;
  bool m_dirty = false;
  std::unique_ptr<wxFileConfig> m_config;
};
