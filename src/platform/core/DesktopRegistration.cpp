#include "DesktopRegistration.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "CFile.h"
#include "Cp932.h"
#include "Folders.h"
#include "Ports.h"
#include "ReplacingSave.h"

namespace platform {

namespace {

std::string Utf8(const CString& cp932) { return cp932::ToUtf8(cp932.str()); }

// Escapes the characters that mean something in XML text and attributes.
std::string Xml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A desktop entry's string value may hold no line break.
std::string EntryValue(const std::string& s) {
  std::string out;
  for (char c : s) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

// "application/x-orvanet-project" -> "application-x-orvanet-project", the icon name of a type.
CString IconNameOf(const CString& mimeType) {
  CString n = mimeType;
  n.Replace("/", "-");
  return n;
}

std::string ReadAll(const CString& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string EntryOf(const DesktopProgram& p) {
  std::ostringstream e;
  e << "[Desktop Entry]\nType=Application\nVersion=1.0\n"
    << "Name=" << EntryValue(Utf8(p.name)) << "\n"
    << "Comment=" << EntryValue(Utf8(p.comment)) << "\n"
    << "Exec=" << DesktopExecArgument(NativePath(p.executable));
  if (!p.types.empty()) e << " -- %f";
  e << "\n";
  if (!p.icon.IsEmpty()) e << "Icon=" << EntryValue(Utf8(p.id)) << "\n";
  e << "Terminal=false\nCategories=Science;Engineering;\n";
  if (!p.types.empty()) {
    e << "MimeType=";
    for (const auto& t : p.types) e << Utf8(t.mimeType) << ";";
    e << "\n";
  }
  return e.str();
}

std::string MimePackageOf(const DesktopProgram& p) {
  std::ostringstream m;
  m << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const auto& t : p.types) {
    m << "  <mime-type type=\"" << Xml(Utf8(t.mimeType)) << "\">\n"
      << "    <comment>" << Xml(Utf8(t.comment)) << "</comment>\n";
    if (!t.icon.IsEmpty()) m << "    <icon name=\"" << Xml(Utf8(IconNameOf(t.mimeType))) << "\"/>\n";
    // Above the default weight: other types may claim the same extension.
    m << "    <glob pattern=\"" << Xml(Utf8(t.pattern)) << "\" weight=\"80\"/>\n"
      << "  </mime-type>\n";
  }
  m << "</mime-info>\n";
  return m.str();
}

// Writes content to path unless it already holds it; changed tells whether it wrote.
bool WriteIfDifferent(const CString& path, const std::string& content, bool& changed) {
  if (FileExists(path) && ReadAll(path) == content) return true;
  CreateFolders(FolderOf(path));
  try {
    SaveReplacing(path, [&](CFile& file) { file.Write(content.data(), static_cast<UINT>(content.size())); });
  } catch (const CFileException&) {
    return false;
  }
  changed = true;
  return true;
}

// The program an entry's Exec line starts: its first argument, unquoted as the entry format says.
std::string ExecProgramOf(const std::string& entry) {
  const size_t at = entry.find("\nExec=");
  if (at == std::string::npos) return std::string();
  const size_t start = at + 6;
  const std::string line = entry.substr(start, entry.find('\n', start) - start);
  std::string value;  // the entry's string escapes first
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\') ++i;
    value += line[i];
  }
  std::string program;
  if (value.empty() || value[0] != '"') return value.substr(0, value.find(' '));
  for (size_t i = 1; i < value.size() && value[i] != '"'; ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    program += value[i];
  }
  return program;
}

// Another copy of the programs that is still installed keeps the user's entry and file types; an
// entry of this copy, or of one that is gone, is (re)written.
bool AnotherCopyOwnsTheEntry(const CString& entryPath, const std::string& executable) {
  if (!FileExists(entryPath)) return false;
  const std::string other = ExecProgramOf(ReadAll(entryPath));
  if (other.empty() || other == executable) return false;
  struct stat st {};
  return stat(other.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(other.c_str(), X_OK) == 0;
}

// A program without file types writes no types file, so its start has no type database to refresh.
void RefreshDatabases(const CString& dataHome, bool withTypes) {
  IProgramStartPort& start = ports::ProgramStart();
  if (withTypes) start.Start("update-mime-database", {JoinPath(dataHome, "mime")});
  start.Start("update-desktop-database", {JoinPath(dataHome, "applications")});
}

}  // namespace

std::string DesktopExecArgument(const std::string& utf8) {
  // A line break cannot stand in the entry, and the desktop refuses a field code ("%%") inside
  // quotes: such a program is not registered rather than registered under another name.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '%') return std::string();
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += "\"";
  // The entry's string escapes come first when it is read: each backslash is doubled again.
  std::string value;
  for (char c : quoted) value += (c == '\\') ? std::string("\\\\") : std::string(1, c);
  return EntryValue(value);
}

CString ShippedIcon(const CString& name) {
  return JoinPath(JoinPath(ProgramFolder(), "icons"), name + ".svg");
}

DesktopProgram ShippedProgram(const CString& id, const CString& name, const CString& comment) {
  DesktopProgram p;
  p.id = id;
  p.name = name;
  p.comment = comment;
  p.executable = JoinPath(ProgramFolder(), id);
  p.icon = ShippedIcon(id);
  return p;
}

std::vector<DesktopFile> DesktopFilesOf(const DesktopProgram& p) {
  std::vector<DesktopFile> files;
  files.push_back({"applications/" + p.id + ".desktop", EntryOf(p)});
  if (!p.types.empty()) files.push_back({"mime/packages/" + p.id + ".xml", MimePackageOf(p)});
  if (!p.icon.IsEmpty() && FileExists(p.icon))
    files.push_back({"icons/hicolor/scalable/apps/" + p.id + ".svg", ReadAll(p.icon)});
  for (const auto& t : p.types)
    if (!t.icon.IsEmpty() && FileExists(t.icon))
      files.push_back({"icons/hicolor/scalable/mimetypes/" + IconNameOf(t.mimeType) + ".svg", ReadAll(t.icon)});
  return files;
}

bool RegisterWithDesktop(const DesktopProgram& program, const CString& dataHome) {
  const std::string executable = NativePath(program.executable);
  if (DesktopExecArgument(executable).empty()) return false;
  if (AnotherCopyOwnsTheEntry(JoinPath(dataHome, "applications/" + program.id + ".desktop"), executable)) return true;
  bool changed = false, written = true;
  for (const DesktopFile& f : DesktopFilesOf(program))
    written = WriteIfDifferent(JoinPath(dataHome, f.path), f.content, changed) && written;
  if (changed) RefreshDatabases(dataHome, !program.types.empty());
  return written;
}

bool RegisterWithDesktop(const DesktopProgram& program) {
  try {
    return RegisterWithDesktop(program, ApplicationDataFolder());
  } catch (const std::exception&) {
    return false;  // an unset port or a file system fault: the program starts all the same
  }
}

}  // namespace platform
