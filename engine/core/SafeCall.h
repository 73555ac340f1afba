#pragma once
// A throw escaping a lifecycle call, a handler or a routine is logged with the object's name
// and stops only that call, never the frame.

#include <exception>
#include <string_view>

class Object;

namespace detail {
void ReportException(const Object* owner, std::string_view what, std::exception_ptr error);

template <class F>
void SafeCall(const Object* owner, std::string_view what, F&& f) {
  try {
    f();
  } catch (...) {
    ReportException(owner, what, std::current_exception());
  }
}
}  // namespace detail
