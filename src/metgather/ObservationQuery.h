#pragma once
// The agency's addresses and the span of years fetched.
#include "CString.h"

namespace metgather {

// The agency's web server, the default of the program's setting.
constexpr const char* kDefaultServer = "https://www.data.jma.go.jp";

// The hourly page of one station and day; the query is made of the numbers alone.
CString HourlyPageUrl(const CString& server, int precNo, int blockNo, int year, int month, int day);
// The statistics index page that the program's window shows.
CString IndexPageUrl(const CString& server);

// The span items "単年度", "3 年間", "5 年間", "10 年間": how many years (1, 3, 5, 10), the last
// being the year before the current one; 0 for an index outside the list.
constexpr int kSpanCount = 4;
int SpanYears(int spanIndex);
extern const char* const kSpanItems[kSpanCount];

}  // namespace metgather

namespace metgather {

// The address a link of a page leads to: absolute http(s) addresses as they are, others taken
// relative to the page's address; "" for what the program's window does not follow (other
// schemes, scripts).
CString ResolveLink(const CString& pageUrl, const CString& href);

}  // namespace metgather
