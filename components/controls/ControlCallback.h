#pragma once
// A callback handed to the control panel: a component's member function (added to and removed
// from a control's events by identity, and skipped once the component is gone) or a plain
// function. The panel checks its owner before a delayed show, so that a waiter disabled or
// destroyed meanwhile lends nothing to the control.

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

template <class... Args>
class ControlCallback {
 public:
  ControlCallback() = default;
  ControlCallback(std::nullptr_t) {}
  template <class T>
  ControlCallback(T* target, void (T::*method)(Args...)) {
    static_assert(std::is_base_of_v<Object, T>, "a member callback belongs to an engine object");
    if (!target) return;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      owner_ = target;
      hasOwner_ = true;
    }
    add_ = [target, method](Event<Args...>& e) { e.Add(target, method); };
    Ref<Object> alive(static_cast<Object*>(target));
    call_ = [alive, target, method](Args... args) {
      if (alive) (target->*method)(args...);
    };
  }
  /// A plain function; it is added to events with no identity (only emptying them removes it).
  static ControlCallback Function(std::function<void(Args...)> fn) {
    ControlCallback c;
    if (!fn) return c;
    c.call_ = fn;
    c.add_ = [fn](Event<Args...>& e) { e.Add(fn); };
    return c;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  /// No owner, or an owner that is alive, active and enabled.
  bool OwnerLive() const { return !hasOwner_ || (owner_ && owner_->isActiveAndEnabled()); }
  void AddTo(Event<Args...>& event) const {
    if (add_) add_(event);
  }
  /// A single-slot callback for controls that replace theirs; it does nothing once the target
  /// is gone.
  std::function<void(Args...)> AsFunction() const { return call_; }

 private:
  Ref<Behaviour> owner_;
  bool hasOwner_ = false;
  std::function<void(Event<Args...>&)> add_;
  std::function<void(Args...)> call_;
};
