#pragma once
// HTTP GET of one page (libcurl), into a file or into memory. Proxies come from the environment,
// as the system's settings; redirects are followed, never from https to plain http; a dead, slow
// or stalled server ends the transfer within an overall time limit instead of holding the program.
#include <functional>
#include <string>

#include "CString.h"

namespace metgather {

enum class DownloadStatus {
  ok,
  notConnected,  // no connection, refused, or the server answered with an error status
  notCreated,    // the file could not be created
  ioFailed,      // the page broke off, or the file could not be written
  cancelled,     // the caller asked to stop
};

// The longest a request may take from start to end, however slowly the server sends.
constexpr long kPageTimeLimitSeconds = 60;

struct DownloadControl {
  long timeLimitSeconds = kPageTimeLimitSeconds;
  // Asked often while the transfer runs (at least every tenth of a second, also while the server
  // is silent); false stops it.
  std::function<bool()> keepGoing;
};

// The protocols a redirect may lead to from this address: a page asked for over https stays on it.
const char* RedirectProtocols(const CString& url);

// The longest page kept; the agency's pages are a few tens of kilobytes.
constexpr long long kMaxPageBytes = 8 * 1024 * 1024;

// Stores the page's bytes exactly as sent in path (created or truncated only once the whole page
// arrived, so a failed or stopped transfer leaves an earlier file as it was).
DownloadStatus DownloadToFile(const CString& url, const CString& path, const DownloadControl& control = {});
// What the server said of a page, beyond its bytes.
struct PageAnswer {
  long httpStatus = 0;       // the status of the last answer (0 when none came)
  bool tooLarge = false;     // the page went past kMaxPageBytes and was not kept
  std::string contentType;   // the Content-Type header, for the page's charset
};

// Keeps the page's bytes in page; answer, when given, gets what the server said.
DownloadStatus DownloadToMemory(const CString& url, std::string& page, const DownloadControl& control = {},
                                PageAnswer* answer = nullptr);

}  // namespace metgather
