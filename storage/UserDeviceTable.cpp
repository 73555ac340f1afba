/*
 * Finds or makes the single device record and keeps it cached; the load hook goes through the same
 * lookup, then saves only if it had to fill in the id.
 */
#include "storage/UserDeviceTable.h"

#include "platform/Platform.h"

UserDeviceRecord& UserDeviceTable::Current() {
  if (!_current) {
    _current = RecordOrNew<UserDeviceRecord>(
        1, [](UserDeviceRecord& made) { made.deviceId = Platform::Device().DeviceUniqueIdentifier(); });
  }
  return *_current;
}

void UserDeviceTable::OnLoadDataFromDiskComplete(bool reinit) {
  UserDeviceRecord& current = Current();
  if (!current.deviceId || current.deviceId->empty()) {
    current.deviceId = Platform::Device().DeviceUniqueIdentifier();
    current.Save();
  }
}
