#include "storage/DBManager.h"

#include <cassert>

#include "engine/core/Object.h"
#include "storage/UserDBManager.h"

void DBManager::Init(Behaviour* host) {
  assert(host);
  if (_wasInit) return;
  _wasInit = true;
  host->StartRoutine(InitRoutine(host));
}

Routine DBManager::InitRoutine(Behaviour* host) {
  // The routine runs on the host and ends with it, so the host is alive whenever it resumes.
  co_await NextFrame{};
  _wasInited = true;
  UserDBManager::Init(host);
}

void DBManager::Reset() {
  _wasInit = false;
  _wasInited = false;
}
