/*
 * Drives HTTP probes against servers on the loopback address and checks what each one reports. A
 * request starts with Get and is carried forward by repeated calls to Pump, so the tests play the
 * part of a frame loop and read result() once done() is true. The cases cover replies, a refused
 * connection, a silent server and a probe destroyed mid-request. Address parsing is checked
 * separately, through a static function that needs no server.
 */
#include "platform/ProbeService.h"

#include <gtest/gtest.h>

#include "tests/support/LoopbackServer.h"

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {
// Pumps like a frame loop until every request is done or the limit passes.
void PumpUntilDone(ProbeService& probe, const std::vector<std::shared_ptr<const ProbeRequest>>& requests,
                   std::chrono::milliseconds limit = 3s) {
  // The limit ends the loop when a request never finishes, which is why callers assert done()
  // afterwards. Its default of 3s lies above the 2s timeout the callers give their probes, so a
  // timeout can still be reported as a result.
  auto end = SteadyClock::now() + limit;
  auto allDone = [&] {
    return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->done(); });
  };
  while (!allDone() && SteadyClock::now() < end) {
    probe.Pump();
    std::this_thread::sleep_for(2ms);
  }
}
}  // namespace

TEST(HttpProbe, ReadsTheStatusLineOfOverlappingRequests) {
  struct Case { std::string reply; bool ok; int status; std::string error; };
  // A 3xx reply counts as success and keeps its own status: the redirect is not followed. A 4xx or
  // 5xx keeps its status but fails. Status stays 0 when no valid status line was read, as with
  // "2000", which has one digit too many.
  const std::vector<Case> cases = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true, 200, ""},
      {"HTTP/1.0 204 No Content\r\n\r\n", true, 204, ""},
      {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", true, 302, ""},
      {"HTTP/1.1 200 OK", true, 200, ""},  // closed before the line end
      {"HTTP/1.1 404 Not Found\r\n\r\n", false, 404, "HTTP 404"},
      {"HTTP/1.1 503 Service Unavailable\r\n\r\n", false, 503, "HTTP 503"},
      {"SSH-2.0-OpenSSH_9.2\r\n", false, 0, "not an HTTP response"},
      {"HTTP/1.1 2000 OK\r\n\r\n", false, 0, "not an HTTP response"},
      {"", false, 0, "no response"},
  };
  // Held by pointer so that each server keeps its address while the vector grows. They live to the
  // end of the test because the first one's recorded request is read last.
  std::vector<std::unique_ptr<LoopbackServer>> servers;
  std::vector<std::shared_ptr<const ProbeRequest>> requests;
  HttpProbe probe(2s);
  // Every request is started before the first Pump below, which is what makes them overlap.
  for (const auto& c : cases) {
    servers.push_back(std::make_unique<LoopbackServer>(c.reply));
    requests.push_back(probe.Get(servers.back()->Url("/generate?x=1#top")));
  }
  PumpUntilDone(probe, requests);
  for (size_t i = 0; i < cases.size(); ++i) {
    // Stops the test here, so the result of an unfinished request is not read.
    ASSERT_TRUE(requests[i]->done()) << cases[i].reply;
    EXPECT_EQ(requests[i]->result().ok, cases[i].ok) << cases[i].reply;
    EXPECT_EQ(requests[i]->result().status, cases[i].status) << cases[i].reply;
    EXPECT_EQ(requests[i]->result().error, cases[i].error) << cases[i].reply;
  }
  const std::string port = std::to_string(servers[0]->port());
  // rfind with position 0 can match only at the very start, so 0 means "begins with". The fragment
  // "#top" must be absent from the request line, while the query stays and the Host line carries
  // the port.
  EXPECT_EQ(servers[0]->request().rfind("GET /generate?x=1 HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n", 0), 0u)
      << servers[0]->request();
}

TEST(HttpProbe, ARefusedPortFailsAtOnce) {
  int port = 0;
  int bound = BoundLoopbackSocket(port, false);  // held but not listening: connections are refused
  HttpProbe probe(2s);
  auto start = SteadyClock::now();
  auto request = probe.Get("http://127.0.0.1:" + std::to_string(port) + "/");
  PumpUntilDone(probe, {request});
  // Closed only after pumping: releasing the port earlier would let another process take it and
  // answer.
  close(bound);
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->result().ok);
  EXPECT_EQ(request->result().error, "Connection refused");
  // Well below the 2s timeout, so the failure cannot have come from waiting it out.
  EXPECT_LT(SteadyClock::now() - start, 1s);
}

TEST(HttpProbe, ASilentServerTimesOutWithoutHoldingUpAFrame) {
  LoopbackServer server("", /*silent=*/true);
  HttpProbe probe(300ms);
  auto start = SteadyClock::now();
  auto request = probe.Get(server.Url());
  auto longestFrame = SteadyClock::duration::zero();
  while (!request->done() && SteadyClock::now() - start < 3s) {
    // Times the Pump call alone, without the sleep. A Pump that blocked until the timeout would
    // show a frame of about 300ms, far over the 50ms allowed below.
    auto frame = SteadyClock::now();
    probe.Pump();
    longestFrame = std::max(longestFrame, SteadyClock::now() - frame);
    std::this_thread::sleep_for(2ms);
  }
  auto elapsed = SteadyClock::now() - start;
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->result().ok);
  EXPECT_EQ(request->result().error, "timed out");
  EXPECT_GE(elapsed, 300ms);
  EXPECT_LT(elapsed, 1500ms);
  EXPECT_LT(longestFrame, 50ms);
  // The request did reach the server, so the time ran out waiting for the reply and not while
  // connecting.
  EXPECT_NE(server.request().find("GET / HTTP/1.1"), std::string::npos);
}

TEST(HttpProbe, DestroyingTheProbeStopsRunningRequestsPromptly) {
  LoopbackServer server("", /*silent=*/true);
  auto start = SteadyClock::now();
  std::shared_ptr<const ProbeRequest> request;
  {
    // The 30s timeout is far longer than the 1s allowed below, so a destructor that waited for the
    // request to finish would fail the test. The request handle is declared outside this scope
    // because it is inspected after the probe is gone.
    HttpProbe probe(30s);
    request = probe.Get(server.Url());
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(SteadyClock::now() - start, 1s);
  EXPECT_FALSE(request->done());
}

TEST(HttpProbe, OnlyPlainHttpAddressesAreParsed) {
  struct Case { const char* url; bool parses; const char* host = ""; const char* port = ""; const char* target = ""; };
  // The scheme matches in either case and the host keeps its case. A missing port becomes 80, a
  // missing path becomes "/" (so "?q" gives "/?q"), the fragment is dropped and IPv6 brackets are
  // removed. Ports 0 and 65536 mark the two refused edges. Spaces and line breaks are refused
  // because they would split the request line.
  const Case cases[] = {
      {"http://example.org", true, "example.org", "80", "/"},
      {"HTTP://Example.org:8080/a/b?c=d#frag", true, "Example.org", "8080", "/a/b?c=d"},
      {"http://127.0.0.1:81?q", true, "127.0.0.1", "81", "/?q"},
      {"http://[::1]:8000/x", true, "::1", "8000", "/x"},
      {"http://[::1]/", true, "::1", "80", "/"},
      {"https://example.org", false},
      {"http://", false},
      {"http://user:pw@example.org/", false},
      {"http://example.org:0/", false},
      {"http://example.org:65536/", false},
      {"http://example.org:/", false},
      {"http://example.org/a b", false},
      {"http://example.org/\r\nX-Injected: 1", false},
      {"http://[::1/", false},
      {"http://exa_mple.org/", false},
  };
  for (const auto& c : cases) {
    auto url = HttpProbe::ParseUrl(c.url);
    ASSERT_EQ(url.has_value(), c.parses) << c.url;
    // A refused address has no value to dereference, and its row leaves the expected parts at
    // their defaults.
    if (!url) continue;
    EXPECT_EQ(url->host, c.host) << c.url;
    EXPECT_EQ(url->port, c.port) << c.url;
    EXPECT_EQ(url->target, c.target) << c.url;
  }
  HttpProbe probe;
  auto request = probe.Get("https://example.org/");
  EXPECT_FALSE(request->done());  // even a refusal waits for Pump
  probe.Pump();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->result().error, "not a plain http:// address");
}
