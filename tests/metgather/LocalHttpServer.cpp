/*
 * Runs a small HTTP server for the tests on one background thread. The constructor binds a
 * listener to a free loopback port and starts Run. Run polls every 50 ms, accepts one connection
 * at a time and passes it to Serve. Serve reads the request head, records the target under the
 * mutex that Targets also takes, then asks the handler for an HttpReply. It sends that reply
 * stalled, raw, cut short, dribbled or whole. Every wait rechecks Running, so the destructor's
 * stop flag or the lifetime deadline ends a stall or a dribble within about one poll interval.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kPollMs = 50;
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

// Binding port 0 lets the system choose a free port, which getsockname then reads back into port.
// Throws if the socket, the bind or the listen fails, closing the socket first in the last two
// cases.
int Listen(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    throw std::runtime_error("bind/listen");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// True only when poll reports the descriptor ready within ms milliseconds. A timeout or a poll
// error both give false.
bool WaitReadable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

// Loops over partial sends until all n bytes are out. MSG_NOSIGNAL turns a closed peer into an
// error return instead of SIGPIPE. On any error the rest is dropped silently.
void SendAll(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
    if (sent <= 0) return;
    data += sent;
    n -= static_cast<std::size_t>(sent);
  }
}

// Any status not listed gets the reason text "Status", which is enough for the client to parse the
// status line.
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler, std::chrono::seconds lifetime)
    : m_handler(std::move(handler)), m_deadline(std::chrono::steady_clock::now() + lifetime) {
  // Requests to this server never go through a proxy of the environment.
  ::setenv("no_proxy", "127.0.0.1,localhost", 1);
  ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
  // The listener must exist before the thread starts, because Run polls m_listener from its first
  // pass.
  m_listener = Listen(m_port);
  m_thread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
  // Sets the flag before joining, so Run and any stall or dribble in Serve see Running turn false
  // and return. The listener is closed only after the thread can no longer poll it.
  m_stop = true;
  m_thread.join();
  ::close(m_listener);
}

std::string LocalHttpServer::Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

std::vector<std::string> LocalHttpServer::Targets() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_targets;
}

int LocalHttpServer::ClosedPort() {
  int port = 0;
  // Binds a free port and closes it at once, so nothing listens there afterwards.
  int fd = Listen(port);
  ::close(fd);
  return port;
}

bool LocalHttpServer::Running() const { return !m_stop && std::chrono::steady_clock::now() < m_deadline; }

void LocalHttpServer::Run() {
  while (Running()) {
    // Polling with a timeout keeps Run from blocking in accept, so a stop or the deadline is
    // noticed within 50 ms.
    if (!WaitReadable(m_listener, kPollMs)) continue;
    int client = ::accept(m_listener, nullptr, nullptr);
    if (client < 0) continue;
    // Connections are served one at a time, so a stalled reply holds up later connections until
    // Running turns false.
    Serve(client);
    ::close(client);
  }
}

void LocalHttpServer::Serve(int client) {
  std::string request;
  char buf[4096];
  // Reads until the blank line that ends the request head or until 64 KiB have arrived. A client
  // silent for 2 s, or a closed connection, is dropped with no reply.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    if (!WaitReadable(client, 2000)) return;
    ssize_t got = ::recv(client, buf, sizeof buf, 0);
    if (got <= 0) return;
    request.append(buf, static_cast<std::size_t>(got));
  }
  // "GET <target> HTTP/1.1"
  std::size_t first = request.find(' ');
  // The target lies between the first two spaces: "GET /a?b=1 HTTP/1.1" gives "/a?b=1". With no
  // second space the request gets no answer.
  std::size_t second = first == std::string::npos ? first : request.find(' ', first + 1);
  if (second == std::string::npos) return;
  std::string target = request.substr(first + 1, second - first - 1);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_targets.push_back(target);
  }
  HttpReply reply = m_handler(target);
  // A stalled reply sends nothing and holds the connection open until Running turns false. Run
  // then closes it.
  if (reply.stall) {
    while (Running()) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    return;
  }
  // Raw bytes replace the status line, the headers and the body, and shutdown marks their end for
  // the client.
  if (!reply.raw.empty()) {
    SendAll(client, reply.raw.data(), reply.raw.size());
    ::shutdown(client, SHUT_RDWR);
    return;
  }
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                     "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(reply.body.size()) +
                     (reply.location.empty() ? "" : "\r\nLocation: " + reply.location) +
                     "\r\nConnection: close\r\n\r\n";
  SendAll(client, head.data(), head.size());
  // With a 3,000-byte body and cutAfter 1000, n is 1,000 while Content-Length still says 3000, so
  // the client sees the page break off.
  std::size_t n = reply.cutAfter >= 0 ? std::min<std::size_t>(reply.body.size(), reply.cutAfter) : reply.body.size();
  if (reply.bytesPerSecond > 0)
    Dribble(client, reply.body.substr(0, n), reply.bytesPerSecond);
  else
    SendAll(client, reply.body.data(), n);
  ::shutdown(client, SHUT_RDWR);
}

void LocalHttpServer::Dribble(int client, const std::string& body, int bytesPerSecond) const {
  // The pause is 1000 / bytesPerSecond ms, for example 500 ms at 2 bytes a second. It is slept in
  // 50 ms steps so Running is rechecked between them.
  const auto pause = std::chrono::milliseconds(1000 / bytesPerSecond);
  for (std::size_t i = 0; i < body.size() && Running(); ++i) {
    if (::send(client, body.data() + i, 1, MSG_NOSIGNAL) != 1) return;
    for (auto slept = std::chrono::milliseconds(0); slept < pause && Running(); slept += std::chrono::milliseconds(kPollMs))
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
}
