#include "PageDownload.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

#include "Folders.h"

namespace metgather {

namespace {

constexpr const char* kAgent = "My Session";
constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60;  // below 1 byte/s for this long ends the transfer
constexpr long kMaxRedirects = 5;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where the bytes go; errors are noted and end the transfer (by returning a short count).
class Sink {
public:
  virtual ~Sink() = default;
  virtual bool Put(const char* data, std::size_t n) = 0;
  DownloadStatus failure = DownloadStatus::ok;
  long long total = 0;
};

class FileSink : public Sink {
public:
  explicit FileSink(const CString& path) : m_path(path) {}
  ~FileSink() override { Close(); }
  bool Open() {
    if (!m_fp) m_fp = std::fopen(platform::NativePath(m_path).c_str(), "wb");
    if (!m_fp) failure = DownloadStatus::notCreated;
    return m_fp != nullptr;
  }
  bool Put(const char* data, std::size_t n) override {
    if (!Open()) return false;
    if (std::fwrite(data, 1, n, m_fp) != n) failure = DownloadStatus::ioFailed;
    return failure == DownloadStatus::ok;
  }
  bool Close() {
    if (!m_fp) return true;
    bool ok = std::fclose(m_fp) == 0;
    m_fp = nullptr;
    return ok;
  }

private:
  CString m_path;
  std::FILE* m_fp = nullptr;
};

class MemorySink : public Sink {
public:
  explicit MemorySink(std::string& page) : m_page(page) { m_page.clear(); }
  bool Put(const char* data, std::size_t n) override {
    m_page.append(data, n);
    return true;
  }

private:
  std::string& m_page;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  std::size_t n = size * count;
  sink->total += static_cast<long long>(n);
  if (sink->total > kMaxPageBytes) {
    sink->failure = DownloadStatus::ioFailed;
    return 0;
  }
  return sink->Put(data, n) ? n : 0;
}

DownloadStatus Transfer(const CString& url, Sink& sink) {
  GlobalInit();
  CURL* curl = curl_easy_init();
  if (!curl) return DownloadStatus::notConnected;
  curl_easy_setopt(curl, CURLOPT_URL, url.GetString());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (sink.failure != DownloadStatus::ok) return sink.failure;
  if (code == CURLE_OK) return DownloadStatus::ok;
  // Once bytes arrived the server was reached: what broke was reading the page.
  return sink.total > 0 ? DownloadStatus::ioFailed : DownloadStatus::notConnected;
}

}  // namespace

DownloadStatus DownloadToFile(const CString& url, const CString& path) {
  FileSink sink(path);
  DownloadStatus status = Transfer(url, sink);
  if (status != DownloadStatus::ok) return status;
  if (!sink.Open()) return DownloadStatus::notCreated;  // an empty page still replaces the file
  return sink.Close() ? DownloadStatus::ok : DownloadStatus::ioFailed;
}

DownloadStatus DownloadToMemory(const CString& url, std::string& page) {
  MemorySink sink(page);
  return Transfer(url, sink);
}

}  // namespace metgather
