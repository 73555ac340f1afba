#pragma once
// The base of everything that lives in a scene, and Ref<T>, the weak reference to it.
//
// Ownership: scenes own root objects, objects own their components and children. Everybody
// else holds a Ref, which reads as null once its target has been freed (a destroyed object is
// freed at the end of the frame in which Destroy was called). Never keep a raw pointer to
// another object across a frame.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class Object;

namespace detail {
// Shared between an object and the Refs to it. The engine is single-threaded, so the count is
// a plain integer. The object holds one count of its own and clears `object` when it is freed.
struct RefHandle {
  Object* object;
  uint32_t count;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;

  int GetInstanceID() const { return instanceId_; }
  /// Destroy was called; the object stays usable until the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  /// Deferred destruction of a game object (with its subtree) or a component.
  static void Destroy(Object* object);

  detail::RefHandle* handle() const;

 private:
  friend class World;
  mutable detail::RefHandle* handle_ = nullptr;  // made on the first Ref
  int instanceId_;
  bool destroyPending_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : h_(target ? static_cast<const Object*>(target)->handle() : nullptr) { Retain(); }
  Ref(const Ref& o) : h_(o.h_) { Retain(); }
  Ref(Ref&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  ~Ref() { Release(); }

  Ref& operator=(const Ref& o) {
    if (h_ != o.h_) {
      Release();
      h_ = o.h_;
      Retain();
    }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      Release();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Ref& operator=(T* target) { return *this = Ref(target); }
  Ref& operator=(std::nullptr_t) {
    Release();
    h_ = nullptr;
    return *this;
  }

  /// The target, or null once it has been freed.
  T* get() const { return h_ && h_->object ? static_cast<T*>(h_->object) : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref to a freed or missing object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  void Retain() {
    if (h_) ++h_->count;
  }
  void Release() {
    if (h_ && --h_->count == 0) delete h_;
    h_ = nullptr;
  }
  detail::RefHandle* h_ = nullptr;
};
