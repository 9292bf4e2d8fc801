#include "ObservationQuery.h"

#include <cctype>
#include <string>

namespace metgather {

namespace {

// The server without the slashes that end it, so the path's own slash is the only one.
CString ServerBase(const CString& server) {
  CString base = server;
  base.Trim();
  base.TrimRight('/');
  return base;
}

}  // namespace

const char* const kSpanItems[kSpanCount] = {"単年度", "3 年間", "5 年間", "10 年間"};

CString HourlyPageUrl(const CString& server, int precNo, int blockNo, int year, int month, int day) {
  CString url;
  url.Format("%s/obd/stats/etrn/view/hourly_s1.php?prec_no=%d&block_no=%d&year=%d&month=%d&day=%d&view=",
             static_cast<const char*>(ServerBase(server)), precNo, blockNo, year, month, day);
  return url;
}

CString IndexPageUrl(const CString& server) { return ServerBase(server) + "/obd/stats/etrn/index.php"; }

int SpanYears(int spanIndex) {
  static const int kYears[kSpanCount] = {1, 3, 5, 10};
  return spanIndex >= 0 && spanIndex < kSpanCount ? kYears[spanIndex] : 0;
}

}  // namespace metgather

namespace metgather {

namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  const std::string p(prefix);
  if (s.size() < p.size()) return false;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != p[i]) return false;
  return true;
}

// "scheme://host[:port]" of an address.
std::string Origin(const std::string& url) {
  std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return std::string();
  std::size_t path = url.find('/', scheme + 3);
  return url.substr(0, path);
}

}  // namespace

CString ResolveLink(const CString& pageUrl, const CString& href) {
  std::string link = CString(href).Trim().str();
  const std::string page = pageUrl.str();
  if (StartsWithNoCase(link, "http://") || StartsWithNoCase(link, "https://")) return CString(link);
  if (link.find(':') != std::string::npos && link.find(':') < link.find_first_of("/?#")) return CString();
  const std::string origin = Origin(page);
  if (origin.empty() || link.empty() || link[0] == '#') return CString();
  if (link.compare(0, 2, "//") == 0) return CString(page.substr(0, page.find("://") + 1) + link);
  if (link[0] == '/') return CString(origin + link);
  std::string folder = page.substr(0, page.find_first_of("?#"));
  folder = folder.size() > origin.size() ? folder.substr(0, folder.rfind('/') + 1) : origin + "/";
  if (link[0] == '?') return CString(page.substr(0, page.find_first_of("?#")) + link);
  return CString(folder + link);
}

}  // namespace metgather
