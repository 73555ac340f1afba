/*
 * Turns a caught exception into one line of the error log. The error must not be null, since it is
 * rethrown to read its message.
 */
#include "engine/core/SafeCall.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace detail {
void ReportException(const Object* owner, std::string_view what, std::exception_ptr error) {
  // Stays when the thrown value is not a std::exception.
  std::string message = "unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  std::string name = "?";
  // Components are reported under the name of their game object.
  if (auto* component = dynamic_cast<const Component*>(owner))
    name = component->gameObject()->name;
  else if (owner)
    name = owner->name;
  Debug::LogError(fmt::format("Exception in {} of '{}': {}", what, name, message));
}
}  // namespace detail
