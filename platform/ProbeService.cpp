#include "platform/ProbeService.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace {
using Steady = std::chrono::steady_clock;

// Longest wait between looks at the stop flag.
constexpr std::chrono::milliseconds kSlice{25};
// Enough for any status line; a longer first line is not HTTP.
constexpr size_t kMaxStatusLine = 4096;

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    // A negative descriptor is accepted and skipped here, so Connect can wrap the result of
    // ::socket before testing it.
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor twice.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

enum class Wait { Ready, TimedOut, Stopped, Failed };

// Polls in slices so that a stop is noticed soon: with 60 ms left and no event, it polls for 25,
// 25 and about 10 ms.
Wait WaitFor(int fd, short events, Steady::time_point deadline, const std::atomic<bool>& stop) {
  for (;;) {
    if (stop.load()) return Wait::Stopped;
    // Rounded up, so a remaining 0.4 ms becomes a 1 ms poll instead of counting as timed out.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
    if (left.count() <= 0) return Wait::TimedOut;
    pollfd entry{fd, events, 0};
    int ready = poll(&entry, 1, static_cast<int>(std::min(left, kSlice).count()));
    if (ready > 0) return Wait::Ready;  // errors and hang-ups show in the next socket call
    if (ready < 0 && errno != EINTR) return Wait::Failed;
  }
}

ProbeResult Failure(std::string error) { return {false, 0, std::move(error)}; }

// The steps below answer an error text, empty when the step succeeded.
std::string WaitError(Wait wait) {
  return wait == Wait::TimedOut ? "timed out" : wait == Wait::Stopped ? "stopped" : "poll failed";
}

// Tries each address in turn; on success `connected` holds the open socket.
std::string Connect(const HttpProbe::Url& url, Steady::time_point deadline, const std::atomic<bool>& stop,
                    std::unique_ptr<Socket>& connected) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // The port is already digits, so no service name is looked up.
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  // getaddrinfo knows neither the deadline nor the stop flag. A lookup that hangs is why Pump must
  // check the deadline itself.
  if (int error = getaddrinfo(url.host.c_str(), url.port.c_str(), &hints, &found); error != 0)
    return std::string("cannot resolve host: ") + gai_strerror(error);
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  std::string last = "no address";
  for (addrinfo* a = addresses.get(); a; a = a->ai_next) {
    // Non-blocking, so connect, send and recv return at once and the waiting happens in WaitFor.
    auto socket = std::make_unique<Socket>(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                                    a->ai_protocol));
    if (socket->fd() < 0) {
      last = std::strerror(errno);
      continue;
    }
    if (connect(socket->fd(), a->ai_addr, a->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) {
        // errno is read before the socket goes out of scope, because its close may change it.
        last = std::strerror(errno);
        continue;
      }
      // A timeout or stop ends the whole attempt, since the remaining addresses share the same
      // deadline.
      if (Wait wait = WaitFor(socket->fd(), POLLOUT, deadline, stop); wait != Wait::Ready) return WaitError(wait);
      int error = 0;
      socklen_t size = sizeof error;
      // Writable means only that the connect has ended; SO_ERROR tells whether it succeeded.
      getsockopt(socket->fd(), SOL_SOCKET, SO_ERROR, &error, &size);
      if (error != 0) {
        last = std::strerror(error);
        continue;
      }
    }
    connected = std::move(socket);
    return "";
  }
  return last;
}

std::string SendAll(int fd, const std::string& data, Steady::time_point deadline, const std::atomic<bool>& stop) {
  size_t sent = 0;
  while (sent < data.size()) {
    // Send may take only part of the data, hence the offset. MSG_NOSIGNAL turns a connection
    // closed by the peer into an error return instead of SIGPIPE, which would end the process by
    // default.
    ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      if (Wait wait = WaitFor(fd, POLLOUT, deadline, stop); wait != Wait::Ready) return WaitError(wait);
    } else {
      return std::strerror(errno);
    }
  }
  return "";
}

// "HTTP/1.1 204 No Content" -> 204; 0 when the line is not a status line.
int ParseStatus(const std::string& line) {
  if (line.rfind("HTTP/", 0) != 0) return 0;
  size_t space = line.find(' ');
  // Needs three characters after the space: in "HTTP/1.1 204" the space is at 8 and the length 12
  // just suffices.
  if (space == std::string::npos || line.size() < space + 4) return 0;
  int status = 0;
  for (size_t i = space + 1; i < space + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    status = status * 10 + (line[i] - '0');
  }
  // A fourth digit, as in "HTTP/1.1 2045", is refused; the reason text may be absent.
  if (line.size() > space + 4 && line[space + 4] != ' ') return 0;
  return status;
}

ProbeResult ReadStatus(int fd, Steady::time_point deadline, const std::atomic<bool>& stop) {
  std::string received;
  char buffer[1024];
  for (;;) {
    // Searched again after each read, since the line end may be split between two reads.
    if (size_t end = received.find("\r\n"); end != std::string::npos) {
      received.resize(end);
      break;
    }
    if (received.size() > kMaxStatusLine) break;
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      received.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      break;  // closed: what came may still be a status line without its line end
    } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
      if (Wait wait = WaitFor(fd, POLLIN, deadline, stop); wait != Wait::Ready) return Failure(WaitError(wait));
    } else {
      return Failure(std::strerror(errno));
    }
  }
  int status = ParseStatus(received);
  if (status == 0) return Failure(received.empty() ? "no response" : "not an HTTP response");
  // Redirects count as success and are not followed. A 404 fails but keeps its status, unlike
  // Failure, which reports 0.
  if (status < 200 || status > 399) return {false, status, "HTTP " + std::to_string(status)};
  return {true, status, ""};
}

ProbeResult Run(const HttpProbe::Url& url, Steady::time_point deadline, const std::atomic<bool>& stop) {
  std::unique_ptr<Socket> socket;
  if (std::string error = Connect(url, deadline, stop, socket); !error.empty()) return Failure(error);
  // Connection: close asks the server not to hold the connection open, as only the status line is
  // read.
  std::string request = "GET " + url.target + " HTTP/1.1\r\nHost: " + url.hostHeader +
                        "\r\nUser-Agent: Quirk\r\nAccept: */*\r\nConnection: close\r\n\r\n";
  if (std::string error = SendAll(socket->fd(), request, deadline, stop); !error.empty()) return Failure(error);
  return ReadStatus(socket->fd(), deadline, stop);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '.' || c == '-';
}
bool IsV6Char(char c) { return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || IsDigit(c) || c == ':' || c == '.'; }
}  // namespace

// The callers of Get hold the request as const and see the outcome through it, so this runs in
// Pump and not on the worker thread.
void ProbeService::Finish(ProbeRequest& request, ProbeResult result) {
  request.result_ = std::move(result);
  request.done_ = true;
}

std::optional<HttpProbe::Url> HttpProbe::ParseUrl(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (url.size() < kScheme.size()) return std::nullopt;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return std::nullopt;
  url.remove_prefix(kScheme.size());
  // Everything goes into the request line and the Host header: visible ASCII only.
  if (std::any_of(url.begin(), url.end(), [](char c) { return c <= 0x20 || c >= 0x7f; })) return std::nullopt;
  // The fragment is not part of an HTTP request.
  url = url.substr(0, url.find('#'));

  size_t authorityEnd = url.find_first_of("/?");
  std::string_view authority = url.substr(0, authorityEnd);
  std::string_view rest = authorityEnd == std::string_view::npos ? std::string_view() : url.substr(authorityEnd);

  Url out;
  out.hostHeader = std::string(authority);
  std::string_view portText;
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The brackets are dropped because getaddrinfo takes the bare address; hostHeader keeps them.
    std::string_view host = authority.substr(1, close - 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsV6Char)) return std::nullopt;
    out.host = std::string(host);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':' || after.size() == 1) return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    // An @ is not a host character, so an address with user information is refused.
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) return std::nullopt;
    out.host = std::string(host);
    if (colon != std::string_view::npos) {
      portText = authority.substr(colon + 1);
      if (portText.empty()) return std::nullopt;
    }
  }
  if (portText.empty()) {
    out.port = "80";
  } else {
    // At most five digits, so stoi cannot overflow; the range test then refuses 0 and 65536.
    if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), IsDigit)) return std::nullopt;
    int port = std::stoi(std::string(portText));
    if (port < 1 || port > 65535) return std::nullopt;
    // Written back from the number, so "0080" becomes "80".
    out.port = std::to_string(port);
  }
  out.target = rest.empty() ? "/" : rest.front() == '?' ? "/" + std::string(rest) : std::string(rest);
  return out;
}

// Returns at once with a request that is not done yet. A bad address or a thread that cannot start
// also becomes a finished job, so failures reach the caller through Pump like any other result.
std::shared_ptr<const ProbeRequest> HttpProbe::Get(const std::string& url) {
  auto job = std::make_unique<Job>();
  job->request = std::make_shared<ProbeRequest>();
  // One deadline for lookup, connect, send and read together, counted from this call.
  job->deadline = Steady::now() + timeout_;
  auto parsed = ParseUrl(url);
  if (!parsed) {
    job->result = Failure("not a plain http:// address");
    job->finished = true;
  } else {
    // The worker keeps this raw pointer. It stays valid because the Job lives on the heap,
    // whatever jobs_ does with its elements, and is joined before it is destroyed.
    Job* running = job.get();
    try {
      job->worker = std::thread([running, target = *parsed] {
        running->result = Run(target, running->deadline, running->stop);
        // The release store pairs with the acquire load in Pump, so a Pump that sees finished also
        // sees the complete result.
        running->finished.store(true, std::memory_order_release);
      });
    } catch (const std::system_error& error) {
      job->result = Failure(std::string("cannot start the probe: ") + error.what());
      job->finished = true;
    }
  }
  auto request = job->request;
  jobs_.push_back(std::move(job));
  return request;
}

void HttpProbe::Pump() {
  auto now = Steady::now();
  std::erase_if(jobs_, [now](const std::unique_ptr<Job>& job) {
    if (job->finished.load(std::memory_order_acquire)) {
      // Must come before the job is erased: destroying a joinable std::thread terminates the
      // program. Jobs that failed in Get have no thread to join.
      if (job->worker.joinable()) job->worker.join();
      // After a published timeout the worker's late result is dropped, so a request gets one
      // outcome.
      if (!job->published) Finish(*job->request, std::move(job->result));
      return true;
    }
    // The caller gets its timeout now, but the job stays in jobs_ until its worker has finished,
    // so Pump does not block on the join.
    if (!job->published && now >= job->deadline) {
      Finish(*job->request, Failure("timed out"));
      job->published = true;
      job->stop = true;
    }
    return false;
  });
}

HttpProbe::~HttpProbe() {
  // All workers are told to stop before the first join, so they wind down together and not one
  // after another.
  for (auto& job : jobs_) job->stop = true;
  for (auto& job : jobs_)
    if (job->worker.joinable()) job->worker.join();
}

std::shared_ptr<const ProbeRequest> RecordingProbe::Get(const std::string& url) {
  urls.push_back(url);
  pending_.push_back(std::make_shared<ProbeRequest>());
  return pending_.back();
}

void RecordingProbe::Pump() {
  // answer is read here and not in Get, so a test may still set it between the two calls.
  for (auto& request : pending_) Finish(*request, answer);
  pending_.clear();
}
