#pragma once
// Records of the profile tables and the catalogue of their stored fields.
//
// A record class lists its stored fields once, in declaration order, in a static Describe:
//
//   class UserHelpLevelRecord : public WriteableDBRecord {
//    public:
//     using WriteableDBRecord::WriteableDBRecord;
//     SafeInt count;
//     static void Describe(DBCatalogue<UserHelpLevelRecord>& c) {
//       c(&UserHelpLevelRecord::count, DBFieldAttribute("count", true));
//     }
//   };
//
// DBRecordType::Of<R>() builds the catalogue once: the class's own fields in that order, then
// the inherited "id". Each entry pairs the field's attribute with its type and accessors, so the
// table layer reads and writes fields without knowing the class. Field values travel as
// DBFieldValue: masked numbers decoded, and none (monostate) for a string that is not set; a
// field that is none is not stored.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/SafeNumber.h"

class DBTable;

/// What the catalogue knows of one stored field.
struct DBFieldAttribute {
  std::string name;          // the stored name (the `field` column)
  int intValueOffset = 0;    // 0 for every field; nothing reads it
  bool cheatProtected = false;  // has a digest row and a rollback text
  std::string rollbackValue;    // put in place of a value whose digest fails; "MaxDateTime" = 3000-12-31
  bool serverReport = true;

  DBFieldAttribute(std::string name, bool serverReport)
      : name(std::move(name)), serverReport(serverReport) {}
  DBFieldAttribute(std::string name, int intValueOffset, bool cheatProtected, std::string rollbackValue,
                   bool serverReport)
      : name(std::move(name)),
        intValueOffset(intValueOffset),
        cheatProtected(cheatProtected),
        rollbackValue(std::move(rollbackValue)),
        serverReport(serverReport) {}
};

enum class DBFieldType { Bool, Int, SafeInt, Float, SafeFloat, Long, SafeLong, Double, DateTime, String };

/// A field's value: bool; int32_t for Int and SafeInt; float for Float and SafeFloat; int64_t for
/// Long and SafeLong; double; DateTime; std::string; monostate for a string that is none.
using DBFieldValue = std::variant<std::monostate, bool, int32_t, float, int64_t, double, DateTime, std::string>;

class DBRecord;

/// The reflected field: its type and how to get and set it on a record of its class.
struct DBFieldAccess {
  DBFieldType type;
  std::function<DBFieldValue(const DBRecord&)> get;
  /// `value` holds the alternative that `type` names (or monostate for a string).
  std::function<void(DBRecord&, const DBFieldValue&)> set;
};

struct DBFieldInfo {
  DBFieldAccess info;
  DBFieldAttribute dbFieldAttribute;
};

/// A record class as the table layer sees it: its catalogue and how to make and copy one.
struct DBRecordType {
  std::string name;
  std::vector<DBFieldInfo> fields;  // catalogue order
  std::function<std::shared_ptr<DBRecord>(DBTable*)> make;
  std::function<std::shared_ptr<DBRecord>(const DBRecord&)> clone;

  template <class R>
  static const DBRecordType& Of();
};

template <class R>
class DBCatalogue {
 public:
  explicit DBCatalogue(std::vector<DBFieldInfo>& out) : out_(out) {}

  template <class T>
  DBCatalogue& operator()(T R::*member, DBFieldAttribute attribute) {
    out_.push_back(DBFieldInfo{Access(member), std::move(attribute)});
    return *this;
  }

 private:
  template <class T>
  static DBFieldAccess Access(T R::*member);
  std::vector<DBFieldInfo>& out_;
};

class DBRecord {
 public:
  explicit DBRecord(DBTable* parentTable) : _parentTable(parentTable) {}
  virtual ~DBRecord() = default;

  /// A memberwise copy, owned by the same table but in none of its lists.
  std::shared_ptr<DBRecord> Clone() const;
  DBTable* ParentTable() const { return _parentTable; }

  int id = 0;  // 1 or more for a stored record

 protected:
  DBRecord(const DBRecord&) = default;
  DBRecord& operator=(const DBRecord&) = default;

 private:
  DBTable* _parentTable;
};

class WriteableDBRecord : public DBRecord {
 public:
  using DBRecord::DBRecord;
  /// Writes the fields whose value text changed since the last load or save, in one
  /// transaction. On failure nothing is written, the record counts as unsaved, and it raises.
  void Save();
  /// Save for play: a failure of the file (locked, read-only, disk full) is logged as one error
  /// line and gives false instead of raising. The record keeps its values in memory, and its
  /// next save writes the same fields again.
  bool TrySave();
  /// Writes every field.
  void SaveAll();
  void Delete();
};

template <class R>
template <class T>
DBFieldAccess DBCatalogue<R>::Access(T R::*member) {
  auto self = [member](const DBRecord& r) -> const T& { return static_cast<const R&>(r).*member; };
  auto slot = [member](DBRecord& r) -> T& { return static_cast<R&>(r).*member; };
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                std::is_same_v<T, int64_t> || std::is_same_v<T, double> || std::is_same_v<T, DateTime>) {
    constexpr DBFieldType type = std::is_same_v<T, bool>      ? DBFieldType::Bool
                                 : std::is_same_v<T, int32_t> ? DBFieldType::Int
                                 : std::is_same_v<T, float>   ? DBFieldType::Float
                                 : std::is_same_v<T, int64_t> ? DBFieldType::Long
                                 : std::is_same_v<T, double>  ? DBFieldType::Double
                                                              : DBFieldType::DateTime;
    return {type, [self](const DBRecord& r) { return DBFieldValue(self(r)); },
            [slot](DBRecord& r, const DBFieldValue& v) { slot(r) = std::get<T>(v); }};
  } else if constexpr (std::is_same_v<T, SafeInt> || std::is_same_v<T, SafeFloat> || std::is_same_v<T, SafeLong>) {
    using N = decltype(std::declval<T>().GetValue());
    constexpr DBFieldType type = std::is_same_v<T, SafeInt>     ? DBFieldType::SafeInt
                                 : std::is_same_v<T, SafeFloat> ? DBFieldType::SafeFloat
                                                                : DBFieldType::SafeLong;
    return {type, [self](const DBRecord& r) { return DBFieldValue(self(r).GetValue()); },
            [slot](DBRecord& r, const DBFieldValue& v) { slot(r).SetValue(std::get<N>(v)); }};
  } else {
    static_assert(std::is_same_v<T, std::optional<std::string>>, "not a type the profile can store");
    return {DBFieldType::String,
            [self](const DBRecord& r) { return self(r) ? DBFieldValue(*self(r)) : DBFieldValue(); },
            [slot](DBRecord& r, const DBFieldValue& v) {
              if (auto s = std::get_if<std::string>(&v)) slot(r) = *s;
              else slot(r).reset();
            }};
  }
}

template <class R>
const DBRecordType& DBRecordType::Of() {
  static_assert(std::is_base_of_v<DBRecord, R>);
  static const DBRecordType type = [] {
    DBRecordType t;
    t.name = typeid(R).name();
    DBCatalogue<R> catalogue(t.fields);
    R::Describe(catalogue);
    catalogue(static_cast<int R::*>(&DBRecord::id), DBFieldAttribute("id", true));
    t.make = [](DBTable* table) -> std::shared_ptr<DBRecord> { return std::make_shared<R>(table); };
    t.clone = [](const DBRecord& r) -> std::shared_ptr<DBRecord> {
      return std::shared_ptr<R>(new R(static_cast<const R&>(r)));
    };
    return t;
  }();
  return type;
}
