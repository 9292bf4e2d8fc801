#include "PageDownload.h"

#include <curl/curl.h>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "CFile.h"
#include "Folders.h"

namespace metgather {

namespace {

constexpr const char* kAgent = "My Session";
constexpr long kConnectSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 100;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Received {
  std::string& page;
  bool tooLong = false;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* received = static_cast<Received*>(user);
  const std::size_t n = size * count;
  if (static_cast<long long>(received->page.size() + n) > kMaxPageBytes) {
    received->tooLong = true;
    return 0;
  }
  received->page.append(data, n);
  return n;
}

// Runs the transfer, asking the caller between waits of at most kPollMs whether to go on, so that
// a silent server neither holds the caller's windows nor its cancel.
CURLcode Perform(CURL* curl, const DownloadControl& control, bool& cancelled) {
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi, curl);
  CURLcode code = CURLE_OK;
  int running = 1;
  while (running) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      code = CURLE_RECV_ERROR;
      break;
    }
    if (!running) break;
    if (control.keepGoing && !control.keepGoing()) {
      cancelled = true;
      break;
    }
    curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left))
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  return code;
}

// The cause of a transfer's end, as the user is told it.
DownloadStatus StatusOf(CURLcode code, bool tooLong, bool connected, long httpStatus, bool bytesCame) {
  if (code == CURLE_OK) return DownloadStatus::ok;
  if (tooLong) return DownloadStatus::tooLarge;
  switch (code) {
    case CURLE_TOO_MANY_REDIRECTS: return DownloadStatus::tooManyRedirects;
    case CURLE_HTTP_RETURNED_ERROR: return DownloadStatus::serverError;
    case CURLE_OPERATION_TIMEDOUT: return connected ? DownloadStatus::timedOut : DownloadStatus::notConnected;
    // An answer without a status line (HTTP/0.9), one that is no HTTP, a header beyond libcurl's bounds.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_BAD_CONTENT_ENCODING:
      return connected ? DownloadStatus::notWebServer : DownloadStatus::notConnected;
    default: break;
  }
  if (!connected) return DownloadStatus::notConnected;
  // The server was reached: the answer broke off, before its status line or after.
  return httpStatus == 0 && !bytesCame ? DownloadStatus::notWebServer : DownloadStatus::brokenOff;
}

bool StartsWithNoCase(const CString& text, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  return static_cast<std::size_t>(text.GetLength()) >= n && strncasecmp(text.GetString(), prefix, n) == 0;
}

}  // namespace

const char* RedirectProtocols(const CString& url) {
  return StartsWithNoCase(CString(url).Trim(), "https:") ? "https" : "http,https";
}

DownloadStatus DownloadToMemory(const CString& url, std::string& page, const DownloadControl& control,
                                PageAnswer* answer) {
  GlobalInit();
  page.clear();
  CURL* curl = curl_easy_init();
  if (!curl) return DownloadStatus::notConnected;
  Received received{page};
  const long limit = control.timeLimitSeconds > 0 ? control.timeLimitSeconds : kPageTimeLimitSeconds;
  curl_easy_setopt(curl, CURLOPT_URL, url.GetString());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url));
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(kConnectSeconds, limit));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, limit);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
  bool cancelled = false;
  const CURLcode code = Perform(curl, control, cancelled);
  if (answer) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer->httpStatus);
    const char* type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) answer->contentType = type;
    answer->tooLarge = received.tooLong;
  }
  long connections = 0, status = 0;
  curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connections);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (cancelled) return DownloadStatus::cancelled;
  return StatusOf(code, received.tooLong, connections > 0, status, !page.empty());
}

CString DownloadFailureText(DownloadStatus status, const PageAnswer& answer, long timeLimitSeconds) {
  CString text;
  switch (status) {
    case DownloadStatus::ok:
    case DownloadStatus::cancelled: break;
    case DownloadStatus::notConnected: text = "接続できませんでした"; break;
    case DownloadStatus::notCreated: text = "ファイルを作成できませんでした"; break;
    case DownloadStatus::ioFailed: text = "ファイル入出力に失敗しました"; break;
    case DownloadStatus::serverError: text.Format("サーバーがエラーを返しました（HTTP %ld）。", answer.httpStatus); break;
    case DownloadStatus::tooLarge:
      text.Format("このページは %lld MB を超えるため、読み込みを中止しました。", kMaxPageBytes / (1024 * 1024));
      break;
    case DownloadStatus::tooManyRedirects:
      text.Format("ページの転送（リダイレクト）が %ld 回を超えたため、読み込みを中止しました。", kMaxRedirects);
      break;
    case DownloadStatus::timedOut:
      text.Format("ページが %ld 秒以内に届き終わらなかったため、読み込みを中止しました。",
                  timeLimitSeconds > 0 ? timeLimitSeconds : kPageTimeLimitSeconds);
      break;
    case DownloadStatus::notWebServer: text = "サーバーの応答が Web サーバーの応答として読めませんでした。"; break;
    case DownloadStatus::brokenOff: text = "ページの受信が途中で切れました。"; break;
  }
  return text;
}

DownloadStatus DownloadToFile(const CString& url, const CString& path, const DownloadControl& control,
                              PageAnswer* answer) {
  std::string page;
  const DownloadStatus status = DownloadToMemory(url, page, control, answer);
  if (status != DownloadStatus::ok) return status;
  // The scratch file is the program's own: a link in its place is taken away, never written
  // through, and the page goes in through the replacing save. An empty page still replaces the file.
  const std::string native = platform::NativePath(path);
  struct stat st {};
  if (lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::unlink(native.c_str()) != 0)
    return DownloadStatus::notCreated;
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return DownloadStatus::notCreated;
  try {
    file.Write(page.data(), static_cast<UINT>(page.size()));
    file.Close();
  } catch (const CFileException&) {
    file.Abort();
    return DownloadStatus::ioFailed;
  }
  return DownloadStatus::ok;
}

}  // namespace metgather
