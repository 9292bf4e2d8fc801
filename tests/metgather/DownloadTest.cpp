#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "CMetgatherDoc.h"
#include "Folders.h"
#include "LocalHttpServer.h"
#include "PageDownload.h"
#include "SaveFaults.h"
#include "ScriptedPorts.h"

namespace {

using metgather::DownloadStatus;

// Reads the file in binary mode so CR, LF and NUL come back unchanged. A file that cannot be
// opened reads as an empty string, so a missing file and an empty one compare alike here.
std::string Contents(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next line runs.
void WriteFile(const CString& path, const std::string& bytes) {
  std::ofstream(platform::NativePath(path), std::ios::binary) << bytes;
}

// Every byte value, a NUL and a lone CR, so "exactly as sent" is checked.
std::string BinaryBody() {
  std::string s = "<html>\r\n\0\r";
  // Appends the bytes 0 through 255 in order, so NUL, CR and every high byte appear in the body at
  // least once.
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  s += std::string(5000, 'x');
  return s;
}

// cutAfter -1 sends the whole body. A value of 0 or more makes the server stop after that many
// body bytes while Content-Length still names the full size.
HttpReply Reply(int status, std::string body, long cutAfter = -1) {
  HttpReply r;
  r.status = status;
  r.body = std::move(body);
  r.cutAfter = cutAfter;
  return r;
}

TEST(PageDownload, StoresThePageExactlyAndReplacesTheFile) {
  TempFolder tmp;
  const std::string body = BinaryBody();
  LocalHttpServer server([&](const std::string&) { return Reply(200, body); });
  const CString path = tmp.File("page.kvz");
  // The earlier file is 20,000 bytes, far longer than the page, so an exact match below proves the
  // file was replaced, not overwritten in place with its old tail left behind.
  WriteFile(path, std::string(20000, 'o'));
  ASSERT_EQ(metgather::DownloadToFile((server.Base() + "/a?b=1").c_str(), path), DownloadStatus::ok);
  EXPECT_EQ(Contents(path), body);
  // The server records the target exactly as requested, so this shows the path and query went out
  // unchanged.
  EXPECT_EQ(server.Targets().at(0), "/a?b=1");

  std::string inMemory;
  // The same server answers every target with the same body, so the memory copy must equal the
  // file copy byte for byte.
  ASSERT_EQ(metgather::DownloadToMemory((server.Base() + "/").c_str(), inMemory), DownloadStatus::ok);
  EXPECT_EQ(inMemory, body);
}

// A link in the scratch file's place is replaced by the page; the file it named is never written.
TEST(PageDownload, ALinkInTheScratchFilesPlaceIsReplacedNotWrittenThrough) {
  TempFolder tmp;
  LocalHttpServer server([](const std::string&) { return Reply(200, "the page"); });
  ASSERT_TRUE(platform::CreateFolders(tmp.File("Documents")));
  const CString victim = tmp.File("authorized_keys");
  WriteFile(victim, "ssh-ed25519 AAAA victim");
  const CString scratch = tmp.File("Documents/KvdFile.kvz");
  // Puts a symbolic link at the scratch path pointing at another file in the temporary folder. The
  // download must leave that file alone and put a plain file in the link's place.
  ASSERT_EQ(symlink(platform::NativePath(victim).c_str(), platform::NativePath(scratch).c_str()), 0);
  ASSERT_EQ(metgather::DownloadToFile(server.Base().c_str(), scratch), DownloadStatus::ok);
  // The linked-to file keeps its text, the scratch name now reads as the page, and the listing
  // shows the Documents folder holds only the scratch name, with no leftover temporary file.
  EXPECT_EQ(Contents(victim), "ssh-ed25519 AAAA victim");
  EXPECT_EQ(Contents(scratch), "the page");
  EXPECT_EQ(FolderListing(tmp.File("Documents")), "KvdFile.kvz\n");
}

TEST(PageDownload, AFailedWriteKeepsTheEarlierScratchFile) {
  TempFolder tmp;
  LocalHttpServer server([](const std::string&) { return Reply(200, std::string(3000, 'p')); });
  const CString path = tmp.File("KvdFile.kvz");
  WriteFile(path, "earlier page");
  // Fails each step of the save in turn with ENOSPC. The count 1 selects the first occurrence of
  // that step, as the registration test elsewhere uses 2 to pass over the save's own step.
  for (const platform::FileStep step : {platform::FileStep::Write, platform::FileStep::Flush, platform::FileStep::Sync,
                                        platform::FileStep::Close, platform::FileStep::Rename}) {
    platform::InjectFileFault(step, 1, ENOSPC);
    EXPECT_EQ(metgather::DownloadToFile(server.Base().c_str(), path), DownloadStatus::ioFailed);
    // Clears the fault before the checks, so the next pass starts with only its own fault pending.
    platform::ClearFileFaults();
    EXPECT_EQ(Contents(path), "earlier page");
    // Only the one file remains after each failure, so whatever the download wrote before failing
    // was removed.
    EXPECT_EQ(FolderListing(tmp.Path()), "KvdFile.kvz\n");
  }
}

// An empty body is still a whole page, so it must replace the earlier file. FileExists tells the
// empty file apart from a missing one, which Contents would also read as empty.
TEST(PageDownload, AnEmptyPageStillReplacesTheFile) {
  TempFolder tmp;
  LocalHttpServer server([](const std::string&) { return Reply(200, ""); });
  const CString path = tmp.File("page.kvz");
  WriteFile(path, "earlier page");
  ASSERT_EQ(metgather::DownloadToFile(server.Base().c_str(), path), DownloadStatus::ok);
  EXPECT_TRUE(platform::FileExists(path));
  EXPECT_EQ(Contents(path), "");
}

// Answers that are no page, each of its own kind.
HttpReply Unusual(const std::string& target) {
  // /loop redirects to itself, so redirects never end. /http09 sends bytes with no status line.
  // /long-header sends a 1 MB header line before the body. /huge sends one byte more than
  // kMaxPageBytes. Any other target gets a 404.
  HttpReply r;
  if (target == "/loop") {
    r.status = 302;
    r.location = "/loop";
  } else if (target == "/http09") {
    r.raw = "<html><body>no status line</body></html>";
  } else if (target == "/long-header") {
    r.raw = "HTTP/1.1 200 OK\r\nX-Long: " + std::string(1024 * 1024, 'h') + "\r\nContent-Length: 4\r\n\r\nbody";
  } else if (target == "/huge") {
    r.body = std::string(static_cast<std::size_t>(metgather::kMaxPageBytes) + 1, 'x');
  } else {
    r.status = 404;
  }
  return r;
}

TEST(PageDownload, Failures) {
  TempFolder tmp;
  LocalHttpServer server([](const std::string& target) {
    if (target == "/missing") return Reply(404, "not here");
    if (target == "/error") return Reply(500, "broken");
    if (target == "/ok") return Reply(200, std::string(3000, 'p'));
    if (target == "/cut") return Reply(200, std::string(3000, 'p'), 1000);  // breaks off after 1,000 bytes
    return Unusual(target);
  });
  // The port was bound and released again, so a connection there is refused and the download
  // reports notConnected.
  const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort());
  struct Case {
    std::string url;
    const char* file;
    DownloadStatus status;
  };
  const Case cases[] = {
      {closed + "/", "page.kvz", DownloadStatus::notConnected},
      {server.Base() + "/missing", "page.kvz", DownloadStatus::serverError},
      {server.Base() + "/error", "page.kvz", DownloadStatus::serverError},
      {server.Base() + "/cut", "page.kvz", DownloadStatus::brokenOff},
      {server.Base() + "/loop", "page.kvz", DownloadStatus::tooManyRedirects},
      {server.Base() + "/http09", "page.kvz", DownloadStatus::notWebServer},
      {server.Base() + "/long-header", "page.kvz", DownloadStatus::notWebServer},
      {server.Base() + "/huge", "page.kvz", DownloadStatus::tooLarge},
      {server.Base() + "/ok", "no-such-folder/page.kvz", DownloadStatus::notCreated},
      {"file:///etc/passwd", "page.kvz", DownloadStatus::notConnected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const CString path = tmp.File(c.file);
    // Seeds the earlier file only where its folder exists. In the no-such-folder case nothing can
    // be written there, so that case also skips the earlier-contents check below.
    if (!std::string(c.file).empty() && platform::FolderExists(platform::FolderOf(path))) WriteFile(path, "earlier");
    EXPECT_EQ(metgather::DownloadToFile(c.url.c_str(), path), c.status);
    // Without a whole page the earlier file stays.
    if (c.status != DownloadStatus::notCreated) {
      EXPECT_EQ(Contents(path), "earlier");
    }
  }
}

TEST(PageDownload, TheDocumentReportsEachFailure) {
  TempFolder tmp;
  LocalHttpServer server([](const std::string& target) {
    return target == "/cut" ? Reply(200, std::string(3000, 'p'), 10) : Reply(200, "fine");
  });
  CMetgatherDoc doc;
  doc.m_strDocFolder = tmp.Path();
  ScriptedMessageBox box;
  // A file stands where the documents folder should be: the scratch page is named with the cause.
  std::ofstream(platform::NativePath(tmp.File("blocker")), std::ios::binary) << "x";
  // Expects three messages in this order: the connection failure, the broken-off page and the
  // file-creation failure naming blocker/KvdFile.kvz with its cause. Each one must match the
  // DownloadPage call below that produces it.
  box.Expect("接続できませんでした", IDOK, MB_OK)
      .Expect("ページの受信が途中で切れました。", IDOK, MB_OK)
      .Expect(CString("ファイルを作成できませんでした\n「") + tmp.File("blocker/KvdFile.kvz") +
                  "」\nファイルの名前または場所が正しくありません。",
              IDOK, MB_OK);
  const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort());
  // DownloadPage returns 0 after reporting a failure and 1 on success.
  EXPECT_EQ(doc.DownloadPage(closed.c_str()), 0);
  EXPECT_EQ(doc.DownloadPage((server.Base() + "/cut").c_str()), 0);
  doc.m_strDocFolder = tmp.File("blocker");
  EXPECT_EQ(doc.DownloadPage((server.Base() + "/ok").c_str()), 0);
  // A documents folder that is not there yet is made.
  doc.m_strDocFolder = tmp.File("missing");
  EXPECT_EQ(doc.DownloadPage((server.Base() + "/ok").c_str()), 1);
  EXPECT_EQ(Contents(doc.ScratchPath()), "fine");
  doc.m_strDocFolder = tmp.Path();
  EXPECT_EQ(doc.DownloadPage((server.Base() + "/ok").c_str()), 1);
  EXPECT_EQ(Contents(doc.ScratchPath()), "fine");
  // The scratch page always has the name KvdFile.kvz inside the current documents folder.
  EXPECT_EQ(platform::FileNameOf(doc.ScratchPath()), CString("KvdFile.kvz"));
}

// A server that keeps sending two bytes a second is ended by the overall time limit, and so is
// one that never answers; neither is taken for a page.
TEST(PageDownload, EveryRequestEndsWithinItsTimeLimit) {
  struct Case {
    const char* what;
    HttpReply reply;
    DownloadStatus status;
  };
  // At 2 bytes a second the 400-byte body would take 200 s, far past the 2 s limit set below.
  HttpReply slow = Reply(200, std::string(400, 's'));
  slow.bytesPerSecond = 2;
  HttpReply silent = Reply(200, "never");
  silent.stall = true;
  const Case cases[] = {{"slow", slow, DownloadStatus::timedOut}, {"silent", silent, DownloadStatus::timedOut}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder tmp;
    // The 12 s server lifetime ends the stall or dribble on the server side even if the download
    // kept waiting.
    LocalHttpServer server([&](const std::string&) { return c.reply; }, std::chrono::seconds(12));
    const CString path = tmp.File("page.kvz");
    WriteFile(path, "earlier");
    metgather::DownloadControl control;
    control.timeLimitSeconds = 2;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(metgather::DownloadToFile(server.Base().c_str(), path, control), c.status);
    // The 8 s bound leaves slack over the 2 s limit and is far below the 200 s the slow body
    // needs, so only the time limit can explain an early end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    EXPECT_EQ(Contents(path), "earlier");
  }
  // The default page limit, used when the caller sets none, is 60 seconds.
  EXPECT_EQ(metgather::kPageTimeLimitSeconds, 60);
}

// The caller's answer stops a transfer at once, also while the server is silent, and the
// earlier file stays.
TEST(PageDownload, TheCallerStopsATransfer) {
  TempFolder tmp;
  HttpReply silent;
  silent.stall = true;
  LocalHttpServer server([&](const std::string&) { return silent; }, std::chrono::seconds(20));
  const CString path = tmp.File("page.kvz");
  WriteFile(path, "earlier");
  int asked = 0;
  metgather::DownloadControl control;
  // keepGoing answers true twice and false on the third call, so the transfer must poll it
  // repeatedly while no byte arrives.
  control.keepGoing = [&] { return ++asked < 3; };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(metgather::DownloadToFile(server.Base().c_str(), path, control), DownloadStatus::cancelled);
  // The server would hold the connection for 20 s, so ending in under 10 s shows the cancel answer
  // was taken while the server was silent.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(Contents(path), "earlier");
}

TEST(PageDownload, ARedirectNeverLeavesHttpsForAWeakerProtocol) {
  // An https address, even with leading spaces or in upper case, allows only https for redirects.
  // An http address allows both protocols.
  EXPECT_STREQ(metgather::RedirectProtocols("https://www.data.jma.go.jp/x"), "https");
  EXPECT_STREQ(metgather::RedirectProtocols(" HTTPS://host/"), "https");
  EXPECT_STREQ(metgather::RedirectProtocols("http://127.0.0.1:8080/"), "http,https");
}

}  // namespace
