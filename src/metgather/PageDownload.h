#pragma once
// HTTP GET of one page (libcurl), into a file or into memory. Proxies come from the environment,
// as the system's settings; redirects are followed; a dead or stalled server ends the transfer
// instead of hanging the program.
#include <string>

#include "CString.h"

namespace metgather {

enum class DownloadStatus {
  ok,
  notConnected,  // no connection, refused, or the server answered with an error status
  notCreated,    // the file could not be created
  ioFailed,      // the page broke off, or the file could not be written
};

// The longest page kept; the agency's pages are a few tens of kilobytes.
constexpr long long kMaxPageBytes = 8 * 1024 * 1024;

// Stores the page's bytes exactly as sent in path (created or truncated; made only once the
// server answered, so a failed connection leaves an earlier file as it was).
DownloadStatus DownloadToFile(const CString& url, const CString& path);
// Keeps the page's bytes in page.
DownloadStatus DownloadToMemory(const CString& url, std::string& page);

}  // namespace metgather
