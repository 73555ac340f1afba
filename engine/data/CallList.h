#pragma once
// Event bindings authored in templates (a button's onClick):
//   {"calls": [{"target": {"ref": "Door", "component": "Tap"}, "method": "SetComplete", "args": []}]}
// Each call names a method that the target's class lists in its field table (Fields::method),
// with at most one fixed argument; a target without "component" is the object itself
// (method "SetActive"). Bindings are checked when the template loads.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"

struct PersistentCall {
  Ref<Object> target;
  std::string method;
  CallArg arg;
};

class CallList {
 public:
  std::vector<PersistentCall> calls;

  /// The authored calls in order (freed targets skipped), then the listeners added in code.
  void Invoke();
  Event<>::Token AddListener(std::function<void()> listener) { return listeners_.Add(std::move(listener)); }
  bool RemoveListener(Event<>::Token token) { return listeners_.Remove(token); }
  void RemoveAllListeners() { listeners_.Clear(); }

 private:
  Event<> listeners_;
};

/// The method `name` callable on `target`, and the pointer to call it with; null if none.
const MethodEntry* FindBindableMethod(Object* target, std::string_view name, void*& self);

template <>
struct FieldCodec<CallList> {
  static std::string TypeName() { return "calls"; }
  static bool Read(const Json& j, CallList& v, LoadContext& c);
  static Json Write(const CallList& v, const WriteContext& w);
  static void Copy(const CallList& from, CallList& to, const CloneContext& c);
};
