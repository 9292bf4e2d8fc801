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
  notConnected,      // no connection: no such server, refused, no answer to the connection
  notCreated,        // the file could not be created
  ioFailed,          // the file could not be written
  cancelled,         // the caller asked to stop
  serverError,       // the server answered with an error status (PageAnswer::httpStatus)
  tooLarge,          // the page went past kMaxPageBytes
  tooManyRedirects,  // more redirects than a page may take (a loop)
  timedOut,          // the server was reached but the page had not come whole within the time limit
  notWebServer,      // what came back is no web server's answer (no status line, a header past all bounds)
  brokenOff,         // the page broke off before its end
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

// What the server said of a page, beyond its bytes.
struct PageAnswer {
  long httpStatus = 0;       // the status of the last answer (0 when none came)
  bool tooLarge = false;     // the page went past kMaxPageBytes and was not kept
  std::string contentType;   // the Content-Type header, for the page's charset
};

// Stores the page's bytes exactly as sent in path (created or truncated only once the whole page
// arrived, so a failed or stopped transfer leaves an earlier file as it was).
DownloadStatus DownloadToFile(const CString& url, const CString& path, const DownloadControl& control = {},
                              PageAnswer* answer = nullptr);

// What the user is told of a page that was not fetched, by its cause (empty for ok and cancelled).
// The file's own failures (notCreated, ioFailed) are told by the caller, who knows the file.
CString DownloadFailureText(DownloadStatus status, const PageAnswer& answer, long timeLimitSeconds);

// Keeps the page's bytes in page; answer, when given, gets what the server said.
DownloadStatus DownloadToMemory(const CString& url, std::string& page, const DownloadControl& control = {},
                                PageAnswer* answer = nullptr);

}  // namespace metgather
