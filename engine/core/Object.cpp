/*
 * Numbers objects as they are made and manages the handle they share with their Refs; whichever
 * side drops the last count deletes it.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++) {}

Object::~Object() {
  if (handle_) {
    // Cleared first, so Refs that outlive the object read null.
    handle_->object = nullptr;
    if (--handle_->count == 0) delete handle_;
  }
}

detail::RefHandle* Object::handle() const {
  if (!handle_) handle_ = new detail::RefHandle{const_cast<Object*>(this), 1};
  return handle_;
}

void Object::Destroy(Object* object) {
  if (object) World::Current().Destroy(object);
}
