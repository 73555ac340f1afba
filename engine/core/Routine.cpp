/*
 * Runs routines from one wait to the next. A co_await goes through await_transform to an awaiter,
 * which either parks the routine's id in one of three queues or adds it to the waiters of another
 * routine. The Run methods work through a queue, and Resume checks host and guard, then lets the
 * coroutine run on until it suspends or ends. Finish frees an ended routine and wakes its waiters.
 * Queues and waiter lists hold ids, not pointers, so an entry whose routine has ended is just not
 * found.
 */
#include "engine/core/Routine.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using detail::RoutineState;
using detail::Wait;
using detail::WaitKind;

namespace {
// Frame time accumulates in steps of dt; a wait of exactly n steps must not slip a frame.
constexpr double kTimeSlack = 1e-6;

detail::WaitAwaiter Make(WaitKind kind, double duration = 0, std::function<bool()> condition = {}) {
  Wait w;
  w.kind = kind;
  // Still a length of time here; Park turns it into a point on the clock.
  w.until = duration;
  w.condition = std::move(condition);
  return detail::WaitAwaiter{std::move(w)};
}
}  // namespace

bool RoutineHandle::running() const {
  World* world = World::TryCurrent();
  return id_ != 0 && world && world->routines().IsRunning(id_);
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

detail::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return Make(WaitKind::NextFrame); }
detail::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) { return Make(WaitKind::EndOfFrame); }
detail::WaitAwaiter Routine::promise_type::await_transform(FixedStep) { return Make(WaitKind::FixedStep); }
detail::WaitAwaiter Routine::promise_type::await_transform(Seconds s) { return Make(WaitKind::Seconds, s.seconds); }
detail::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
  return Make(WaitKind::RealSeconds, s.seconds);
}
detail::WaitAwaiter Routine::promise_type::await_transform(Until&& u) { return Make(WaitKind::Until, 0, u.Take()); }
detail::WaitAwaiter Routine::promise_type::await_transform(While&& w) { return Make(WaitKind::While, 0, w.Take()); }
detail::RoutineAwaiter Routine::promise_type::await_transform(RoutineHandle h) {
  return detail::RoutineAwaiter{state->scheduler, h.id()};
}
detail::RoutineAwaiter Routine::promise_type::await_transform(Routine&& r) {
  // The child runs to its first wait inside this call. If it has already returned, or was refused
  // and has id 0, await_ready is true and the parent goes on without suspending.
  RoutineHandle child = state->scheduler->StartAwaited(*state, std::move(r));
  return detail::RoutineAwaiter{state->scheduler, child.id()};
}
detail::GuardAwaiter Routine::promise_type::await_transform(const RoutineGuard& g) {
  // Kept as Refs, so a null object, or one freed later, makes GuardHolds fail.
  for (int i = 0; i < g.count(); ++i) state->guard.emplace_back(g.object(i));
  return detail::GuardAwaiter{RoutineScheduler::GuardHolds(*state)};
}

// Named with something already gone: the routine ends here, as if stopped.
void detail::GuardAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->wait = Wait{};
  // Only a mark: Resume is still on the stack below this call and finishes the routine once the
  // coroutine has suspended.
  s->stopRequested = true;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->scheduler->Park(s, std::move(wait));
}

bool detail::RoutineAwaiter::await_ready() const noexcept { return routine == 0 || !scheduler->IsRunning(routine); }

void detail::RoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  s->wait = Wait{};
  s->wait.kind = WaitKind::Routine;
  s->wait.routine = routine;
  // Find cannot return null, as await_ready has just seen the routine in states_. The waiting
  // routine sits in no queue; only Finish of the awaited one wakes it.
  scheduler->Find(routine)->waiters.push_back(s->id);
}

RoutineScheduler::~RoutineScheduler() {
  // Frees the coroutine frames directly, without Finish, so no waiter is woken during teardown.
  for (auto& [id, s] : states_) s->coroutine.destroy();
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
  auto it = states_.find(id);
  return it == states_.end() ? nullptr : it->second.get();
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) { return Start(host, std::move(routine), nullptr); }

RoutineHandle RoutineScheduler::StartAwaited(const RoutineState& parent, Routine routine) {
  return Start(parent.host.get(), std::move(routine), &parent.guard);
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine, const std::vector<Ref<Object>>* guard) {
  if (!host) {
    Debug::LogError("A routine needs a host component");
    return {};
  }
  if (!host->gameObject()->activeInHierarchy()) {
    Debug::LogWarning(
        fmt::format("Routine couldn't be started because the game object '{}' is inactive", host->gameObject()->name));
    return {};
  }
  // Ownership passes to the scheduler here. On the refusals above, the destructor of `routine`
  // frees the frame instead.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto state = std::make_unique<RoutineState>();
  RoutineState* s = state.get();
  s->id = ++nextId_;
  s->scheduler = this;
  s->host = host;
  // A copy, so what the child adds to its guard does not bind the parent.
  if (guard) s->guard = *guard;
  s->coroutine = h;
  h.promise().state = s;
  ++host->routineCount_;
  // Registered before the first run, so that code in the routine can already find it by id, for
  // example to stop it.
  states_.emplace(s->id, std::move(state));
  // Read before Resume, which may finish the routine and free s.
  uint64_t id = s->id;
  Resume(s);
  return RoutineHandle{id};
}

// Stamps the wait with the current frame and makes durations absolute: Seconds{0.5f} parked at
// time 2.0 gets until = 2.5.
void RoutineScheduler::Park(RoutineState* s, Wait wait) {
  wait.frame = Time::frameCount;
  switch (wait.kind) {
    case WaitKind::Seconds: wait.until += Time::timeAsDouble; break;
    case WaitKind::RealSeconds: wait.until += Time::realtimeSinceStartupAsDouble; break;
    default: break;
  }
  WaitKind kind = wait.kind;
  s->wait = std::move(wait);
  if (kind == WaitKind::EndOfFrame)
    endOfFrameQueue_.push_back(s->id);
  else if (kind == WaitKind::FixedStep)
    fixedQueue_.push_back(s->id);
  else
    frameQueue_.push_back(s->id);
}

bool RoutineScheduler::GuardHolds(const RoutineState& s) {
  return std::all_of(s.guard.begin(), s.guard.end(), [](const Ref<Object>& o) { return o.get() != nullptr; });
}

// Timed and predicate waits need a later frame than the one they were made in, so even Seconds{0}
// skips to the next frame. The frame test comes first, which also keeps a condition from being
// called too early.
bool RoutineScheduler::Ready(const RoutineState& s) const {
  const Wait& w = s.wait;
  bool laterFrame = Time::frameCount > w.frame;
  switch (w.kind) {
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::Seconds: return laterFrame && Time::timeAsDouble + kTimeSlack >= w.until;
    case WaitKind::RealSeconds: return laterFrame && Time::realtimeSinceStartupAsDouble + kTimeSlack >= w.until;
    case WaitKind::Until: return laterFrame && w.condition();
    case WaitKind::While: return laterFrame && !w.condition();
    // Not tied to a later frame: the wait this replaces is already over.
    case WaitKind::Woken: return true;
    default: return true;
  }
}

// Runs the routine up to its next suspension, or ends it as stopped if host or guard no longer
// allow it. s may be freed on return, so callers must not touch it afterwards.
void RoutineScheduler::Resume(RoutineState* s) {
  Behaviour* host = s->host.get();
  if (!host || !host->gameObject()->activeInHierarchy() || !GuardHolds(*s)) {
    Finish(s, false);
    return;
  }
  // Drops the old condition and what it captured, and keeps Finish from taking a running routine
  // for one that still waits.
  s->wait = Wait{};
  s->running = true;
  s->coroutine.resume();
  s->running = false;
  // Tested before stopRequested, so a routine that returns after a stop request still counts as
  // returned. One that threw is also done, and its waiters continue after the error is logged.
  if (s->coroutine.done())
    Finish(s, true);
  else if (s->stopRequested)
    Finish(s, false);
}

void RoutineScheduler::Finish(RoutineState* s, bool returned) {
  Behaviour* host = s->host.get();
  if (std::exception_ptr error = s->coroutine.promise().error) detail::ReportException(host, "routine", error);
  uint64_t id = s->id;
  // Taken out along with the id because the erase below frees s. The state must be gone before
  // waiters run, so that they see the routine as ended.
  std::vector<uint64_t> waiters = std::move(s->waiters);
  if (host) --host->routineCount_;
  s->coroutine.destroy();
  states_.erase(id);
  for (uint64_t w : waiters) {
    RoutineState* ws = Find(w);
    // A waiter may itself have ended since it signed up.
    if (!ws || ws->wait.kind != WaitKind::Routine || ws->wait.routine != id) continue;
    if (returned) {
      Resume(ws);
    } else {
      // Queued rather than resumed, so stopping never runs another routine's code on the spot.
      // StopAll relies on this: if routine 2 awaits 1 on the same host, stopping 1 only queues 2,
      // which is then stopped before it can run on.
      ws->wait.kind = WaitKind::Woken;
      frameQueue_.push_back(w);
    }
  }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  RoutineState* s = Find(handle.id());
  if (!s) return;
  // Finish would destroy the coroutine frame while its code is still executing.
  if (s->running)
    s->stopRequested = true;  // it ends at its next wait
  else
    Finish(s, false);
}

void RoutineScheduler::StopAll(Behaviour* host) {
  if (!host || host->routineCount_ == 0) return;
  // Ids are collected first because Finish erases from states_, which would upset the loop.
  // Sorting them gives the order of starting, which the unordered map does not keep.
  std::vector<uint64_t> ids;
  for (auto& [id, s] : states_)
    if (s->host.get() == host) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  for (uint64_t id : ids) Stop(RoutineHandle{id});
}

// Works on a snapshot, so a routine that waits again during the pass lands in the emptied queue
// and is not resumed twice in one step. With 1, 2, 3 queued, if 1 waits again, 2 is not ready and
// 3 returns, the queue ends as 2, 1.
void RoutineScheduler::RunQueue(std::vector<uint64_t>& queue, bool checkReady) {
  std::vector<uint64_t> snapshot;
  snapshot.swap(queue);
  std::vector<uint64_t> kept;
  for (uint64_t id : snapshot) {
    RoutineState* s = Find(id);
    if (!s || s->running) continue;
    if (!GuardHolds(*s)) {  // before a condition could read what has gone
      Finish(s, false);
      continue;
    }
    bool ready = true;
    if (checkReady) {
      // A condition is user code and may throw; that ends its own routine, and the rest of the
      // queue still runs.
      try {
        ready = Ready(*s);
      } catch (...) {
        detail::ReportException(s->host.get(), "routine wait condition", std::current_exception());
        Finish(s, false);
        continue;
      }
    }
    if (ready)
      Resume(s);
    else
      kept.push_back(id);
  }
  // Waits made while this ran come after the ones still pending from before.
  kept.insert(kept.end(), queue.begin(), queue.end());
  queue.swap(kept);
}

void RoutineScheduler::RunFrameWaits() { RunQueue(frameQueue_, true); }
// No readiness test: being in this queue at the start of the pass is enough, and a wait made
// during the pass is held for the next one.
void RoutineScheduler::RunEndOfFrame() { RunQueue(endOfFrameQueue_, false); }
void RoutineScheduler::RunFixedStep() { RunQueue(fixedQueue_, false); }
