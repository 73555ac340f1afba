/*
 * Loads, checks, runs, writes and clones the method calls bound to an event. Reading has two
 * stages: Read parses the shape of each call at once, while a deferred step resolves the target,
 * finds its method and checks the argument against it. FindBindableMethod serves both that check
 * and Invoke, so a call is looked up at run time by the same rules it was loaded with.
 */
#include "engine/data/CallList.h"

#include <fmt/format.h>

#include "engine/data/ComponentRegistry.h"

namespace {
// GameObject is not looked up in the component registry, so its bindable methods have a table of
// their own, built on first use. The accessor returns the pointer unchanged because `self` is
// already the GameObject.
const FieldTable& GameObjectMethods() {
  static const FieldTable table = [] {
    FieldTable t;
    Fields<GameObject>(t, [](void* p) { return p; }).method("SetActive", &GameObject::SetActive);
    return t;
  }();
  return table;
}

const char* KindName(size_t kind) {
  // Indexed by argument kind; the order must match the cases in ReadArg, where 0 is no argument
  // and 4 a string.
  static const char* names[] = {"no argument", "a bool", "an int", "a float", "a string"};
  return names[kind];
}

bool ReadArg(const Json& args, size_t wantKind, CallArg& out, LoadContext& c) {
  if (!args.is_array() || args.size() > 1) return c.Fail("\"args\" must be an array of at most one value");
  if (args.empty()) {
    if (wantKind != 0) return c.Fail(fmt::format("the method takes {}", KindName(wantKind)));
    out = std::monostate{};
    return true;
  }
  const Json& a = args[0];
  switch (wantKind) {
    case 1:
      if (a.is_boolean()) return out = a.get<bool>(), true;
      break;
    case 2: {
      int value = 0;
      // A float parameter accepts the JSON number 2, but an int parameter rejects 2.0, since that
      // is not stored as an integer.
      if (a.is_number_integer() && FieldCodec<int>::Read(a, value, c)) return out = value, true;
      // When the codec has already reported an error, this returns without putting the general
      // message on top.
      if (c.failed()) return false;
      break;
    }
    case 3: {
      float value = 0;
      if (a.is_number() && FieldCodec<float>::Read(a, value, c)) return out = value, true;
      if (c.failed()) return false;
      break;
    }
    case 4:
      if (a.is_string()) return out = a.get<std::string>(), true;
      break;
    default: break;
  }
  return c.Fail(fmt::format("the method takes {}", KindName(wantKind)));
}

Json WriteArg(const CallArg& arg) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        // Gives back the form ReadArg accepts: [] for no argument, [3] for the int 3.
        if constexpr (std::is_same_v<V, std::monostate>)
          return Json::array();
        else
          return Json::array({v});
      },
      arg);
}
}  // namespace

const MethodEntry* FindBindableMethod(Object* target, std::string_view name, void*& self) {
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    // Stored from the GameObject pointer, not the Object one, because the table's accessor and
    // methods take the void* as a GameObject.
    self = object;
    return GameObjectMethods().FindMethod(name);
  }
  auto* component = dynamic_cast<Component*>(target);
  if (!component) return nullptr;
  const RegisteredType* r = ComponentRegistry::Instance().Find(component->type());
  if (!r || !r->fields()) return nullptr;
  self = r->self(component);
  return r->fields()->FindMethod(name);
}

void CallList::Invoke() {
  for (const PersistentCall& call : calls) {
    Object* target = call.target.get();
    if (!target) continue;
    void* self = nullptr;
    // The method is looked up on each call, as only its name is stored; a name that is not found
    // is skipped silently.
    if (const MethodEntry* m = FindBindableMethod(target, call.method, self))
      detail::SafeCall(target, call.method, [&] { m->call(self, call.arg); });
  }
  listeners_.Invoke();
}

bool FieldCodec<CallList>::Read(const Json& j, CallList& v, LoadContext& c) {
  if (!j.is_object() || !j.contains("calls") || !j["calls"].is_array())
    return c.Fail(R"(expected {"calls": [...]})");
  const Json& calls = j["calls"];
  // Sized once, before any slot address is taken. The deferred steps keep pointers into this
  // vector, so it must not be resized or moved until they have run.
  v.calls.assign(calls.size(), PersistentCall{});
  LoadContext::Scope inCalls(c, "calls");
  for (size_t i = 0; i < calls.size(); ++i) {
    LoadContext::Scope at(c, i);
    const Json& call = calls[i];
    if (!call.is_object() || !call.contains("target") || !call.contains("method") || !call["method"].is_string())
      return c.Fail(R"(a call needs "target" and "method")");
    PersistentCall* slot = &v.calls[i];
    slot->method = call["method"].get<std::string>();
    Json target = call["target"];
    Json args = call.contains("args") ? call["args"] : Json::array();
    // The JSON parts are captured by value, so the step does not depend on `j` still existing when
    // it runs.
    c.Defer([slot, target, args](LoadContext& ctx) {
      if (!target.is_object() || !target.contains("ref") || !target["ref"].is_string())
        return ctx.Fail(R"("target" must be {"ref": "path"})");
      Object* resolved = detail::ResolveRef(target, ctx, true, [](Component*) { return true; });
      if (!resolved) return false;
      void* self = nullptr;
      const MethodEntry* m = FindBindableMethod(resolved, slot->method, self);
      if (!m) return ctx.Fail(fmt::format("no bindable method '{}' on '{}'", slot->method, target["ref"].get<std::string>()));
      slot->target = resolved;
      return ReadArg(args, m->argKind, slot->arg, ctx);
    });
  }
  return true;
}

Json FieldCodec<CallList>::Write(const CallList& v, const WriteContext& w) {
  Json calls = Json::array();
  for (const auto& call : v.calls)
    calls.push_back({{"target", detail::WriteRef(call.target.get(), w)}, {"method", call.method}, {"args", WriteArg(call.arg)}});
  return {{"calls", calls}};
}

void FieldCodec<CallList>::Copy(const CallList& from, CallList& to, const CloneContext& c) {
  to.calls = from.calls;
  // Copied calls still point at the source's targets until Remap gives the ones for the clone.
  // Listeners added in code are not copied.
  for (auto& call : to.calls) call.target = c.Remap(call.target.get());
}
