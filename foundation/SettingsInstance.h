#pragma once
// The lazily loaded instance behind each settings class's Instance(): loaded from the class's
// SETTINGS_ASSET_PATH on first access and kept for the run. While the asset is missing, Instance
// is null and the next access tries again (the first miss is logged).

#include <memory>

#include "engine/core/Debug.h"
#include "engine/data/SettingsAsset.h"

template <class T>
class SettingsInstance {
 public:
  static T* Get() {
    if (!cached_) {
      cached_ = Resources::Load<T>(T::SETTINGS_ASSET_PATH);
      if (!cached_ && !reportedMissing_) {
        reportedMissing_ = true;
        Debug::LogWarning(std::string("Settings asset ") + T::SETTINGS_ASSET_PATH + " is missing");
      }
    }
    return cached_.get();
  }
  /// Tests only: the game never drops a loaded settings asset.
  static void Forget() {
    cached_.reset();
    reportedMissing_ = false;
  }

 private:
  static inline std::shared_ptr<T> cached_;
  static inline bool reportedMissing_ = false;
};
