#include "cli/ServeConnections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Connections served at once: far more than a page opens, so that a few
/// stalled sockets leave workers free.
constexpr size_t kWorkers = 32;
/// Accepted connections that may wait for a worker; beyond them, 503.
constexpr size_t kWaiting = 64;
/// Requests one connection may make before it is closed.
constexpr size_t kRequestsPerConnection = 100;
/// Longest silence while a request is read.
constexpr milliseconds kReadPause(1000);
/// Longest wait for the next request on a connection kept alive.
constexpr milliseconds kKeepAlive(2000);
/// Longest time a client has to send a whole request (head and body): one
/// that dribbles bytes just under the read pause is cut here.
constexpr milliseconds kRequestDeadline(5000);
/// Longest time a client has to take a whole answer.
constexpr milliseconds kAnswerDeadline(10000);
/// What a connection turned away by a full pool is told.
constexpr char kBusyAnswer[] =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nRetry-After: 1\r\nConnection: close\r\n\r\n";

/// Set on the accepting thread while it turns a connection away.
thread_local bool tl_bTurnAway = false;

/// A fixed number of workers and a bounded queue: a connection that finds
/// the queue full is handed back at once, marked to be turned away.
class CBoundedPool : public httplib::TaskQueue {
 public:
  CBoundedPool() {
    for (size_t n = 0; n < kWorkers; ++n) m_workers.emplace_back([this] { work(); });
  }
  void enqueue(std::function<void()> job) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_jobs.size() < kWaiting) {
        m_jobs.push_back(std::move(job));
        m_ready.notify_one();
        return;
      }
    }
    tl_bTurnAway = true;
    job();
    tl_bTurnAway = false;
  }
  void shutdown() override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_bStop = true;
    }
    m_ready.notify_all();
    for (std::thread &worker : m_workers) worker.join();
  }

 private:
  /// Runs queued jobs until shutdown, finishing those already queued.
  void work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
        if (m_jobs.empty()) return;
        job = std::move(m_jobs.front());
        m_jobs.pop_front();
      }
      job();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_ready;
  std::deque<std::function<void()>> m_jobs;
  bool m_bStop = false;
  std::vector<std::thread> m_workers;
};

/// Waits until the socket can be read (POLLIN) or written (POLLOUT), at most
/// `pause` and never past `deadline`; false when the time ran out or the wait failed.
bool bWaitFor(int nSocket, short nEvents, milliseconds pause, TClock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - TClock::now());
    const int nWait = static_cast<int>(std::min(pause, left).count());
    if (nWait <= 0) return false;
    pollfd wanted{nSocket, nEvents, 0};
    const int n = ::poll(&wanted, 1, nWait);
    if (n > 0) return true;
    if (n == 0 || errno != EINTR) return false;
  }
}

/// A connection as the HTTP reader sees it: reads must finish by the
/// request's deadline, writes by the answer's, which starts with the first
/// write after a request was read (so the handler's own time counts for neither).
class CTimedStream : public httplib::Stream {
 public:
  explicit CTimedStream(int nSocket) : m_nSocket(nSocket) {}

  /// Waits for the next request, at most kKeepAlive; false when none comes.
  bool bNextRequest() {
    if (m_nBuffered == m_nUsed && !bWaitFor(m_nSocket, POLLIN, kKeepAlive, TClock::now() + kKeepAlive)) return false;
    m_readDeadline = TClock::now() + kRequestDeadline;
    m_bAnswering = false;
    return true;
  }

  bool is_readable() const override {
    return m_nUsed < m_nBuffered || bWaitFor(m_nSocket, POLLIN, kReadPause, m_readDeadline);
  }
  bool is_writable() const override { return bWaitFor(m_nSocket, POLLOUT, kAnswerDeadline, m_answerDeadline); }

  ssize_t read(char *pBuffer, size_t nSize) override {
    if (m_nUsed == m_nBuffered) {
      if (!is_readable()) return -1;
      const ssize_t nRead = ::recv(m_nSocket, m_buffer, sizeof m_buffer, 0);
      if (nRead <= 0) return nRead;
      m_nBuffered = size_t(nRead);
      m_nUsed = 0;
    }
    const size_t nCopied = std::min(nSize, m_nBuffered - m_nUsed);
    std::copy_n(m_buffer + m_nUsed, nCopied, pBuffer);
    m_nUsed += nCopied;
    return ssize_t(nCopied);
  }

  ssize_t write(const char *pBytes, size_t nSize) override {
    if (!m_bAnswering) {
      m_bAnswering = true;
      m_answerDeadline = TClock::now() + kAnswerDeadline;
    }
    // Only what fits now: a client that takes the answer slowly never blocks past the deadline.
    if (!is_writable()) return -1;
    return ::send(m_nSocket, pBytes, nSize, MSG_NOSIGNAL | MSG_DONTWAIT);
  }

  void get_remote_ip_and_port(std::string &sIp, int &nPort) const override { address(::getpeername, sIp, nPort); }
  void get_local_ip_and_port(std::string &sIp, int &nPort) const override { address(::getsockname, sIp, nPort); }
  socket_t socket() const override { return m_nSocket; }

 private:
  /// The numeric address and port `query` (getpeername or getsockname) gives.
  void address(int (*query)(int, sockaddr *, socklen_t *), std::string &sIp, int &nPort) const {
    sockaddr_storage address{};
    socklen_t nLength = sizeof address;
    char sText[INET6_ADDRSTRLEN] = "";
    nPort = 0;
    if (query(m_nSocket, reinterpret_cast<sockaddr *>(&address), &nLength) == 0) {
      if (address.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, sText, sizeof sText);
        nPort = ntohs(v4.sin_port);
      } else if (address.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, sText, sizeof sText);
        nPort = ntohs(v6.sin6_port);
      }
    }
    sIp = sText;
  }

  int m_nSocket;
  char m_buffer[4096];
  size_t m_nBuffered = 0;
  size_t m_nUsed = 0;
  TClock::time_point m_readDeadline = TClock::now() + kRequestDeadline;
  TClock::time_point m_answerDeadline = TClock::now() + kAnswerDeadline;
  bool m_bAnswering = false;
};

}  // namespace

CServeServer::CServeServer() {
  new_task_queue = [] { return new CBoundedPool(); };
  // The library only announces these (Keep-Alive header); the connection loop below keeps them.
  set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kKeepAlive).count());
  set_keep_alive_max_count(kRequestsPerConnection);
  // SO_REUSEADDR only: the library's default SO_REUSEPORT lets a second
  // server bind a port this one listens on, and the two share its requests.
  set_socket_options([](socket_t nSocket) {
    const int nYes = 1;
    ::setsockopt(nSocket, SOL_SOCKET, SO_REUSEADDR, &nYes, sizeof nYes);
  });
}

bool CServeServer::process_and_close_socket(socket_t nSocket) {
  bool bOk = false;
  if (tl_bTurnAway) {
    ::send(nSocket, kBusyAnswer, sizeof kBusyAnswer - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  } else {
    CTimedStream stream(nSocket);
    for (size_t n = 0; n < kRequestsPerConnection && svr_sock_ != INVALID_SOCKET && stream.bNextRequest(); ++n) {
      bool bClosed = false;
      bOk = process_request(stream, n + 1 == kRequestsPerConnection, bClosed, nullptr);
      if (!bOk || bClosed) break;
    }
  }
  ::shutdown(nSocket, SHUT_RDWR);
  ::close(nSocket);
  return bOk;
}
