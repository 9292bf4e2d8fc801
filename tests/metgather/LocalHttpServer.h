#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: answers each request from a handler
// and closes the connection. It stops when destroyed, or by itself after its lifetime.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HttpReply {
  int status = 200;
  std::string body;
  // Closes the connection after this many body bytes though Content-Length promises all.
  long cutAfter = -1;
  // Sends the body this many bytes a second (0: at once), as a server that barely keeps going.
  int bytesPerSecond = 0;
  // Never answers: holds the connection open until the server stops.
  bool stall = false;
  // A Location header (with a 3xx status: a redirect).
  std::string location;
  // Sent as it is in place of the status line, the header and the body: an answer of another kind.
  std::string raw;
};

class LocalHttpServer {
public:
  using Handler = std::function<HttpReply(const std::string& target)>;
  explicit LocalHttpServer(Handler handler, std::chrono::seconds lifetime = std::chrono::seconds(60));
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string Base() const;
  // The request targets (path and query) in the order they came.
  std::vector<std::string> Targets() const;

  // A port on 127.0.0.1 where nobody listens.
  static int ClosedPort();

private:
  void Run();
  void Serve(int client);
  bool Running() const;
  void Dribble(int client, const std::string& body, int bytesPerSecond) const;

  Handler m_handler;
  std::chrono::steady_clock::time_point m_deadline;
  int m_listener = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_mutex;
  std::vector<std::string> m_targets;
  std::thread m_thread;
};
