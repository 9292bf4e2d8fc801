#include "ObservationQuery.h"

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
