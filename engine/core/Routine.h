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
//
// A routine ends when it returns, is stopped, its host's object is deactivated or destroyed, or
// an object its guard names has been destroyed (see RoutineGuard).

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

/// Names, once, the objects a routine must not outlive: the routine ends quietly at the first
/// resume after any of them has been freed, so the code after its waits may use them freely.
///
///   Routine Changer::ChangeSequence() {   // hosted on another object
///     co_await RoutineGuard{this};
///     co_await Seconds{delay};
///     Hide();                             // this Changer is still there
///   }
///
/// Promises:
/// - The scheduler checks the guard before every resume, including before it tests an Until or
///   While condition, so neither the code nor the condition runs once a named object is gone.
/// - Naming an object that is already gone (a null pointer or an empty Ref) ends the routine
///   right there.
/// - A routine awaited as a Routine starts with the guard of the routine that awaits it (and may
///   add its own); a guarded routine that ends this way wakes its awaiters as a stop does.
/// - "Gone" means freed: an object on which Destroy was called stays usable, and its routines
///   keep running, until the end of that frame.
/// - Each co_await RoutineGuard adds to the guard; nothing removes from it.
/// Takes objects (Object pointers or Refs), at most kMaxObjects at a time. It holds raw pointers
/// only, so it may be written in place in a co_await (see WaitCondition).
class RoutineGuard {
 public:
  static constexpr int kMaxObjects = 4;
  template <class... T>
  explicit RoutineGuard(const T&... objects) : count_(static_cast<int>(sizeof...(T))) {
    static_assert(sizeof...(T) >= 1 && sizeof...(T) <= kMaxObjects, "a guard names one to four objects");
    int i = 0;
    ((objects_[i++] = ObjectOf(objects)), ...);
  }
  Object* object(int i) const { return objects_[i]; }
  int count() const { return count_; }

 private:
  static Object* ObjectOf(const Object* o) { return const_cast<Object*>(o); }
  template <class T>
  static Object* ObjectOf(const Ref<T>& r) {
    return r.get();
  }
  Object* objects_[kMaxObjects] = {};
  int count_;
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

struct GuardAwaiter {
  bool holds;
  bool await_ready() const noexcept { return holds; }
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
  detail::GuardAwaiter await_transform(const RoutineGuard& g);
};

namespace detail {
struct RoutineState {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Ref<Behaviour> host;
  std::vector<Ref<Object>> guard;  // freed entries read as null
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
  /// Start for a routine that `parent` awaits: the same host, and the parent's guard.
  RoutineHandle StartAwaited(const detail::RoutineState& parent, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(Behaviour* host);
  bool IsRunning(uint64_t id) const { return states_.count(id) != 0; }
  size_t Count() const { return states_.size(); }

  /// The frame's routine step: NextFrame, Seconds, RealSeconds, Until and While waits.
  void RunFrameWaits();
  void RunEndOfFrame();
  void RunFixedStep();

  void Park(detail::RoutineState* state, detail::Wait wait);
  /// Every object the routine's guard names is still there.
  static bool GuardHolds(const detail::RoutineState& s);
  detail::RoutineState* Find(uint64_t id) const;

 private:
  RoutineHandle Start(Behaviour* host, Routine routine, const std::vector<Ref<Object>>* guard);
  bool Ready(const detail::RoutineState& s) const;
  void Resume(detail::RoutineState* s);
  void Finish(detail::RoutineState* s, bool returned);
  void RunQueue(std::vector<uint64_t>& queue, bool checkReady);

  std::unordered_map<uint64_t, std::unique_ptr<detail::RoutineState>> states_;
  std::vector<uint64_t> frameQueue_, endOfFrameQueue_, fixedQueue_;
  uint64_t nextId_ = 0;
};
