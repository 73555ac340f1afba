#pragma once
// The connectivity probe: one HTTP GET of a configured address, answering whether a response came
// back in time. A request never blocks the frame: Get returns a handle at once and the handle's
// state changes only inside Pump, which the frame loop calls once a frame (Platform::Pump).
// Requests may overlap; each finishes on its own. Main thread only (the workers are internal).

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct ProbeResult {
  bool ok = false;    // a response with a status of 200..399 arrived in time (redirects are not followed)
  int status = 0;     // the response's status, 0 when none arrived
  std::string error;  // why it failed: "connection refused", "timed out", "HTTP 404", ...
};

class ProbeRequest {
 public:
  bool done() const { return done_; }
  /// Meaningful once done.
  const ProbeResult& result() const { return result_; }

 private:
  friend class ProbeService;
  bool done_ = false;
  ProbeResult result_;
};

class ProbeService {
 public:
  virtual ~ProbeService() = default;
  virtual std::shared_ptr<const ProbeRequest> Get(const std::string& url) = 0;
  /// Marks the requests that have finished since the last Pump as done.
  virtual void Pump() = 0;

 protected:
  static void Finish(ProbeRequest& request, ProbeResult result);
};

/// A real GET over POSIX sockets, for plain http:// addresses only. Each request runs on its own
/// worker thread (name lookup, connection, request, status line; the body is never read). The
/// time-out holds for the handle: a request still running then is done as "timed out" at the next
/// Pump, whatever its worker is waiting for.
class HttpProbe : public ProbeService {
 public:
  explicit HttpProbe(std::chrono::milliseconds timeout = std::chrono::seconds(3)) : timeout_(timeout) {}
  /// Stops the running requests (their handles never become done) and waits for their workers,
  /// which notice within a few tens of milliseconds unless a name lookup is under way.
  ~HttpProbe() override;

  std::shared_ptr<const ProbeRequest> Get(const std::string& url) override;
  void Pump() override;

  struct Url {
    std::string host;        // without the brackets of an IPv6 literal
    std::string port;        // digits, "80" when not given
    std::string target;      // path and query, "/" when empty; the fragment is dropped
    std::string hostHeader;  // the authority as written
  };
  /// The parts of a plain http:// URL, or nothing for anything else (other schemes, user info,
  /// bad ports, spaces or control characters).
  static std::optional<Url> ParseUrl(std::string_view url);

 private:
  struct Job {
    std::shared_ptr<ProbeRequest> request;
    std::chrono::steady_clock::time_point deadline;
    bool published = false;  // the handle is done; the job waits only for its worker to end
    std::thread worker;
    std::atomic<bool> finished{false};
    std::atomic<bool> stop{false};
    ProbeResult result;  // written by the worker before `finished`
  };

  std::chrono::milliseconds timeout_;
  std::vector<std::unique_ptr<Job>> jobs_;
};

/// The test and headless probe: records the addresses asked for and answers each request with
/// `answer` at the next Pump, without touching the network.
class RecordingProbe : public ProbeService {
 public:
  explicit RecordingProbe(ProbeResult answer = {false, 0, "offline"}) : answer(std::move(answer)) {}

  std::shared_ptr<const ProbeRequest> Get(const std::string& url) override;
  void Pump() override;

  ProbeResult answer;
  std::vector<std::string> urls;

 private:
  std::vector<std::shared_ptr<ProbeRequest>> pending_;
};
