#pragma once
// Event<Args...>: a multicast callback.
// - Invoke calls the handlers in subscription order over a snapshot: handlers added or removed
//   while it runs take effect from the next Invoke; re-entrant Invokes see the list as it is then.
// - Duplicates are allowed; Remove takes out the last matching entry.
// - A handler is identified by its target and member function, or by the token Add returned.
// - A handler whose target object has been freed is skipped and dropped.
// - A throw from a handler is logged and the remaining handlers still run.
// A single-slot callback (assignment replaces) is a plain std::function instead.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SafeCall.h"

template <class... Args>
class Event {
 public:
  using Token = uint64_t;

  /// `target->method(args...)`; if T is an engine Object the handler lives as long as it does.
  template <class T>
  void Add(T* target, void (T::*method)(Args...)) {
    Entry e = MakeEntry(target);
    e.key = MethodKey(target, method);
    e.fn = [target, method](Args... args) { (target->*method)(args...); };
    Push(std::move(e));
  }
  template <class T>
  bool Remove(T* target, void (T::*method)(Args...)) {
    Key key = MethodKey(target, method);
    return RemoveLast([&](const Entry& e) { return e.key == key; });
  }

  /// A free function or lambda; remove it with the returned token.
  template <class F>
  Token Add(F&& fn) {
    Entry e;
    e.fn = std::forward<F>(fn);
    return Push(std::move(e));
  }
  /// A lambda that belongs to `owner`: skipped and dropped once the owner is freed.
  template <class F>
  Token Add(const Object* owner, F&& fn) {
    Entry e = MakeEntry(owner);
    e.fn = std::forward<F>(fn);
    return Push(std::move(e));
  }
  bool Remove(Token token) {
    return RemoveLast([&](const Entry& e) { return e.token == token; });
  }

  void Invoke(Args... args) {
    if (!list_ || list_->empty()) return;
    std::shared_ptr<const std::vector<Entry>> snapshot = list_;
    bool sawDead = false;
    for (const Entry& e : *snapshot) {
      if (e.hasTarget && !e.target) {
        sawDead = true;
        continue;
      }
      detail::SafeCall(e.target.get(), "event handler", [&] { e.fn(args...); });
    }
    if (sawDead) DropDead();
  }
  void operator()(Args... args) { Invoke(args...); }

  void Clear() { list_.reset(); }
  /// Handlers whose targets are still alive.
  size_t Count() const {
    size_t n = 0;
    if (list_)
      for (const Entry& e : *list_) n += (!e.hasTarget || e.target) ? 1 : 0;
    return n;
  }
  bool empty() const { return Count() == 0; }

 private:
  struct Key {
    const void* target = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool valid = false;
    friend bool operator==(const Key& a, const Key& b) {
      return a.valid && b.valid && a.target == b.target && std::memcmp(a.method, b.method, sizeof a.method) == 0;
    }
  };
  struct Entry {
    Ref<Object> target;
    bool hasTarget = false;
    Key key;
    Token token = 0;
    std::function<void(Args...)> fn;
  };

  template <class T, class M>
  static Key MethodKey(T* target, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method));
    Key k;
    k.target = target;
    std::memcpy(k.method, &method, sizeof(M));
    k.valid = true;
    return k;
  }
  template <class T>
  static Entry MakeEntry(T* target) {
    Entry e;
    if constexpr (std::is_base_of_v<Object, T>) {
      e.target = const_cast<Object*>(static_cast<const Object*>(target));
      e.hasTarget = target != nullptr;
    }
    return e;
  }

  // Copy-on-write: a list that a running Invoke still holds is copied before it changes.
  std::vector<Entry>& Mutable() {
    if (!list_)
      list_ = std::make_shared<std::vector<Entry>>();
    else if (list_.use_count() > 1)
      list_ = std::make_shared<std::vector<Entry>>(*list_);
    return *std::const_pointer_cast<std::vector<Entry>>(list_);
  }
  Token Push(Entry e) {
    Token token = e.token = ++nextToken_;
    Mutable().push_back(std::move(e));
    return token;
  }
  template <class Pred>
  bool RemoveLast(Pred matches) {
    if (!list_) return false;
    for (size_t i = list_->size(); i-- > 0;) {
      if (matches((*list_)[i])) {
        auto& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  void DropDead() {
    auto& list = Mutable();
    std::erase_if(list, [](const Entry& e) { return e.hasTarget && !e.target; });
  }

  std::shared_ptr<const std::vector<Entry>> list_;
  Token nextToken_ = 0;
};
