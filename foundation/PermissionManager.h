#pragma once
// Runtime permissions in one place, on the level controller's object. Each permission wraps the
// device's permission service; the only one is the microphone. Callers check, request when not
// granted and wait for the request's routine, then check again.

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "platform/PermissionService.h"

enum class Permission { Microphone = 0 };
enum class PermissionResult { Granted = 0, ShouldAsk = 1, Denied = 2 };

class BasePermission {
 public:
  virtual ~BasePermission() = default;
  /// Asks the player; ends once the answer is in (read it with CheckPermission).
  virtual Routine RequestPermission() = 0;
  virtual PermissionResult CheckPermission() = 0;
  static PermissionResult ConvertAndroidResult(PermissionAnswer answer);
};

class MicrophonePermission : public BasePermission {
 public:
  static constexpr const char* ANDROID_PERMISSION = "android.permission.RECORD_AUDIO";
  Routine RequestPermission() override;
  PermissionResult CheckPermission() override;
};

class PermissionManager : public Behaviour {
 public:
  int requiredCompletedLevels = 0;
  /// Rows of the profile's completed-level table; set where the profile is linked in.
  static inline std::function<int()> completedLevelCount;

  PermissionManager();
  Routine RequestPermission(Permission permission);
  PermissionResult CheckPermission(Permission permission);
  /// With more completed levels than requiredCompletedLevels, asks for each permission in turn.
  Routine RequestInitPermissions();

  static void Describe(Fields<PermissionManager> f) {
    f("requiredCompletedLevels", &PermissionManager::requiredCompletedLevels);
  }

 private:
  std::map<Permission, std::unique_ptr<BasePermission>> _permissions;
};
