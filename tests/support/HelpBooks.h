#pragma once
// The help books as files: their pages, the links in them and the page a help path names, resolved
// the way the help viewer resolves it (a page's file, else a name of the book's index or contents).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace help_books {

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The values of every attr="..." in html, in order (attr is "href" or "value", ...).
inline std::vector<std::string> AttributeValues(const std::string& html, const std::string& attr) {
  std::vector<std::string> values;
  const std::string key = attr + "=\"";
  for (std::size_t at = html.find(key); at != std::string::npos; at = html.find(key, at)) {
    at += key.size();
    const std::size_t end = html.find('"', at);
    if (end == std::string::npos) break;
    values.push_back(html.substr(at, end - at));
    at = end;
  }
  return values;
}

// The (Name, Local) pairs of a contents or index file.
inline std::vector<std::pair<std::string, std::string>> SitemapEntries(const std::filesystem::path& file) {
  std::vector<std::pair<std::string, std::string>> entries;
  const std::string text = ReadText(file);
  const std::string nameKey = "<param name=\"Name\" value=\"", localKey = "<param name=\"Local\" value=\"";
  for (std::size_t at = text.find(nameKey); at != std::string::npos; at = text.find(nameKey, at)) {
    at += nameKey.size();
    const std::string name = text.substr(at, text.find('"', at) - at);
    const std::size_t local = text.find(localKey, at);
    if (local == std::string::npos) break;
    const std::size_t from = local + localKey.size();
    entries.emplace_back(name, text.substr(from, text.find('"', from) - from));
  }
  return entries;
}

// The file of book (a folder holding <book>.hhp) that help path page ("MIX.htm", "SHFボタン.htm",
// "" for the default page) opens; empty when it names none.
inline std::string PageFile(const std::filesystem::path& book, const std::string& page) {
  const std::string stem = book.filename().string();
  if (page.empty()) {
    const std::string project = ReadText(book / (stem + ".hhp"));
    const std::string key = "Default topic=";
    const std::size_t at = project.find(key);
    if (at == std::string::npos) return std::string();
    const std::string file = project.substr(at + key.size(), project.find('\n', at) - at - key.size());
    return std::filesystem::exists(book / file) ? file : std::string();
  }
  if (std::filesystem::exists(book / page)) return page;
  for (const char* list : {".hhk", ".hhc"})
    for (const auto& [name, local] : SitemapEntries(book / (stem + list)))
      if (name == page && std::filesystem::exists(book / local)) return local;
  return std::string();
}

}  // namespace help_books
