#include "engine/data/Fields.h"

#include <fmt/format.h>

bool FieldTable::ReadObject(void* self, const Json& object, LoadContext& c, std::string_view typeName) const {
  if (!object.is_object()) return c.Fail("expected an object of fields");
  for (const auto& [key, value] : object.items()) {
    LoadContext::Scope scope(c, key);
    const FieldEntry* f = FindField(key);
    if (!f) return c.Fail(fmt::format("unknown field '{}' of {}", key, typeName));
    if (!f->read(self, value, c)) return false;
  }
  return true;
}

Json FieldTable::WriteObject(const void* self, const WriteContext& w) const {
  Json out = Json::object();
  for (const auto& f : fields) out[f.name] = f.write(self, w);
  return out;
}
