/*
 * Applies a class's field table to a whole object, reading or writing each field through its
 * entry's functions, and formats the resulting JSON values as short text.
 */
#include "engine/data/Fields.h"

#include <fmt/format.h>

bool FieldTable::ReadObject(void* self, const Json& object, LoadContext& c, std::string_view typeName) const {
  if (!object.is_object()) return c.Fail("expected an object of fields");
  // Fields absent from the JSON keep their present values. The first failure stops the loop, with
  // the fields read before it already changed.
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

std::string FormatFieldValue(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_float: {
      // Fields hold floats: 0.1f reads back from "0.1", not from its double's seventeen digits.
      // Negative zero (an identity rotation's angles) reads as plain 0.
      double d = value.get<double>();
      if (d == 0) d = 0;
      float f = static_cast<float>(d);
      // 0.1f widened to double narrows back unchanged, so it prints as "0.1"; a double that no
      // float holds exactly is printed with its own digits.
      return static_cast<double>(f) == d ? fmt::format("{}", f) : fmt::format("{}", d);
    }
    case Json::value_t::array: {
      std::string out = "[";
      for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + FormatFieldValue(value[i]);
      return out + "]";
    }
    case Json::value_t::object: {
      std::string out = "{";
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        // Dumping the key as JSON adds its quotes and escapes.
        out += (first ? "" : ", ") + Json(key).dump() + ": " + FormatFieldValue(member);
        first = false;
      }
      return out + "}";
    }
    default:
      return value.dump();
  }
}
