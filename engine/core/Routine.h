#pragma once
// Routines: timed behaviour written as C++20 coroutines returning Routine.
//
//   Routine Blink() {
//     co_await Seconds{0.5f};
//     ...
//   }
//   StartRoutine(Blink());
//
// Waits: NextFrame (resumes in the next frame's routine step), Seconds (scaled time),
// RealSeconds (unscaled), EndOfFrame (after rendering), FixedStep (after the next physics
// step), Until / While (a predicate tested once a frame from the next frame on), a
// RoutineHandle (resumes when that routine returns, or at the next routine step if it is
// stopped), or a Routine (started on the same host and awaited).
// Within one step, routines resume in the order in which they made their waits.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

class Behaviour;
class RoutineScheduler;

struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};
// GCC 12 destroys the temporaries of a co_await expression a second time when the routine's
// frame is freed. So a condition hands its lambda to the wait and is empty afterwards (destroying
// it twice does nothing), and a lambda that owns what it captures (a Ref, a shared_ptr, a string)
// must be named before the co_await:
//   auto loaded = [level] { return level && level->ready; };
//   co_await Until{loaded};
// Lambdas that capture only pointers and numbers (this, say) may be written in place.
class WaitCondition {
 public:
  template <class F>
  explicit WaitCondition(F&& f) : condition_(new std::function<bool()>(std::forward<F>(f))) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "name a condition that owns its captures before co_await (see WaitCondition)");
  }
  WaitCondition(WaitCondition&& o) noexcept : condition_(o.condition_) { o.condition_ = nullptr; }
  WaitCondition(const WaitCondition&) = delete;
  WaitCondition& operator=(const WaitCondition&) = delete;
  ~WaitCondition() { delete condition_; }
  /// The condition, leaving this empty.
  std::function<bool()> Take() {
    std::function<bool()> out = condition_ ? std::move(*condition_) : std::function<bool()>{};
    delete condition_;
    condition_ = nullptr;
    return out;
  }

 private:
  std::function<bool()>* condition_;
};
struct Until : WaitCondition {
  using WaitCondition::WaitCondition;
};
struct While : WaitCondition {
  using WaitCondition::WaitCondition;
};

/// Names a started routine. Empty when the routine could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  /// Still waiting or running.
  bool running() const;
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  uint64_t id_ = 0;
};

namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : h_(h) {}
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  Handle h_;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedStep, Routine, Woken };

struct Wait {
  WaitKind kind = WaitKind::None;
  double until = 0;
  int64_t frame = 0;
  uint64_t routine = 0;
  std::function<bool()> condition;
};

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

struct RoutineAwaiter {
  RoutineScheduler* scheduler;
  uint64_t routine;
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};
}  // namespace detail

struct Routine::promise_type {
  detail::RoutineState* state = nullptr;
  std::exception_ptr error;

  Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  detail::WaitAwaiter await_transform(NextFrame);
  detail::WaitAwaiter await_transform(EndOfFrame);
  detail::WaitAwaiter await_transform(FixedStep);
  detail::WaitAwaiter await_transform(Seconds s);
  detail::WaitAwaiter await_transform(RealSeconds s);
  detail::WaitAwaiter await_transform(Until&& u);
  detail::WaitAwaiter await_transform(While&& w);
  detail::RoutineAwaiter await_transform(RoutineHandle h);
  detail::RoutineAwaiter await_transform(Routine&& r);
};

namespace detail {
struct RoutineState {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Ref<Behaviour> host;
  Routine::Handle coroutine;
  Wait wait;
  bool running = false;
  bool stopRequested = false;
  std::vector<uint64_t> waiters;
};
}  // namespace detail

/// Owns every running routine of a world and resumes them at the frame's routine steps.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  /// Runs `routine` until its first wait. Refused (logged, empty handle) when the host is
  /// missing or its object is not active.
  RoutineHandle Start(Behaviour* host, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(Behaviour* host);
  bool IsRunning(uint64_t id) const { return states_.count(id) != 0; }
  size_t Count() const { return states_.size(); }

  /// The frame's routine step: NextFrame, Seconds, RealSeconds, Until and While waits.
  void RunFrameWaits();
  void RunEndOfFrame();
  void RunFixedStep();

  void Park(detail::RoutineState* state, detail::Wait wait);
  detail::RoutineState* Find(uint64_t id) const;

 private:
  bool Ready(const detail::RoutineState& s) const;
  void Resume(detail::RoutineState* s);
  void Finish(detail::RoutineState* s, bool returned);
  void RunQueue(std::vector<uint64_t>& queue, bool checkReady);

  std::unordered_map<uint64_t, std::unique_ptr<detail::RoutineState>> states_;
  std::vector<uint64_t> frameQueue_, endOfFrameQueue_, fixedQueue_;
  uint64_t nextId_ = 0;
};
