/*
 * Routes permission checks and requests to one handler per permission, held in a map that the
 * constructor fills. A check reads the platform's current answer and maps it to a
 * PermissionResult; a request only waits until some answer has arrived and drops its value, so
 * callers check again afterwards.
 */
#include "foundation/PermissionManager.h"

#include <memory>

#include "platform/Platform.h"

PermissionResult BasePermission::ConvertAndroidResult(PermissionAnswer answer) {
  switch (answer) {
    case PermissionAnswer::Granted: return PermissionResult::Granted;
    case PermissionAnswer::AskAgain: return PermissionResult::ShouldAsk;
    default: return PermissionResult::Denied;
  }
}

Routine MicrophonePermission::RequestPermission() {
  // The answer arrives from a later frame's platform pump; the flag lives as long as either side.
  auto answered = std::make_shared<bool>(false);
  Platform::Permissions().Request(ANDROID_PERMISSION, [answered](PermissionAnswer) { *answered = true; });
  auto isAnswered = [answered] { return *answered; };
  co_await Until{isAnswered};
}

PermissionResult MicrophonePermission::CheckPermission() {
  return ConvertAndroidResult(Platform::Permissions().Check(ANDROID_PERMISSION));
}

PermissionManager::PermissionManager() { _permissions[Permission::Microphone] = std::make_unique<MicrophonePermission>(); }

Routine PermissionManager::RequestPermission(Permission permission) {
  // at() throws for a permission without a handler, where operator[] would insert a null one.
  co_await _permissions.at(permission)->RequestPermission();
}

PermissionResult PermissionManager::CheckPermission(Permission permission) {
  return _permissions.at(permission)->CheckPermission();
}

Routine PermissionManager::RequestInitPermissions() {
  // Calling an empty std::function would throw, so an unset counter counts as 0 levels.
  int completed = completedLevelCount ? completedLevelCount() : 0;
  // The limit itself is not enough: with 3 required, 3 completed levels return here and 4 go on to
  // ask.
  if (completed <= requiredCompletedLevels) co_return;
  for (auto& [permission, handler] : _permissions) co_await handler->RequestPermission();
}
