#pragma once
// The player profile: the file "user.db" in the data folder, its connection and its four
// tables, reached by the whole game through these statics once wasInited() is true.
//
// Init starts a routine on the host component (the start-up's loader) that opens the file and
// loads one table per frame: "UserDevice" first (its device id ends every digest of the
// others), then "User", "UserCompleteLevel" and "UserHelpLevel", then calls each table's
// OnLoadComplete one per frame, and sets wasInited eight frames after the file was opened. A
// table that failed an integrity check leads to the player record's isLocalBan being set and
// saved. A file that cannot be opened or is damaged (every page is read once first) logs
// "Error open user DB"; a table that fails to load (a value that does not convert, a full disk)
// logs its error. Either way the profile never becomes ready, loadFailed() turns true and the
// file is closed as it was found. An empty file is logged and becomes a new profile. Main
// thread only.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "storage/SQLiteDB2.h"
#include "storage/UserCompleteLevelTable.h"
#include "storage/UserDeviceTable.h"
#include "storage/UserHelpLevelTable.h"
#include "storage/UserTable.h"

class UserDBManager {
 public:
  static constexpr const char* UserDBFilename = "user.db";

  static inline std::shared_ptr<SQLiteDB2> database;  // none after Shutdown
  static inline int _loadingTableCount = 0;
  static inline int _loadingTableTotalCount = 0;
  static inline float loadingProgress = 0;  // loaded tables / 4
  /// Every table in construction order; each adds itself when it has loaded and leaves when
  /// destroyed. Never destroyed itself, so that tables still alive at exit can leave it.
  static inline std::vector<WriteableDBTable2*>& initedTables = *new std::vector<WriteableDBTable2*>();
  static inline std::unique_ptr<UserDeviceTable> userDevice;
  static inline std::unique_ptr<UserTable> user;
  static inline std::unique_ptr<UserCompleteLevelTable> userCompleteLevel;
  static inline std::unique_ptr<UserHelpLevelTable> userHelpLevel;
  static inline Ref<Behaviour> initScript;  // host of the loading routine

  /// Only the first call acts: starts the loading on `host`.
  static void Init(Behaviour* host);
  /// All tables are loaded. (Also read as wasInited.)
  static bool WasInited() { return _wasInited; }
  static bool wasInited() { return _wasInited; }
  /// The profile will never become ready this run (see above).
  static bool LoadFailed() { return _loadFailed; }
  /// Where the profile file is: the data folder and UserDBFilename.
  static std::filesystem::path FilePath();
  static void OnTableLoaded(WriteableDBTable2& table);
  /// Closes the file; the tables stay, and their saves then do nothing. A second call does nothing.
  static void Shutdown();

  /// { table name: [records] } for every table, in table order.
  static nlohmann::ordered_json ExportToJSON();
  /// Replaces each table that the document names, except "UserDevice" (its device id salts
  /// the digests and stays this installation's), in one transaction. The whole document is
  /// checked first (WriteableDBTable2::CheckImport); a refused one is logged ("Profile import
  /// refused: <table>/<element>/<member>: <why>"), changes nothing and gives false. A statement
  /// that fails rolls every table back, memory included, and raises.
  static bool ImportFromJSON(const nlohmann::ordered_json& allTableNode);

  /// Tests only: closes and forgets everything, as before the first Init.
  static void Reset();

 private:
  static Routine InitWithDelay();
  template <class T>
  static bool LoadTable(std::unique_ptr<T>& table);
  static void FailLoad();

  static inline bool _wasInit = false;
  static inline bool _wasInited = false;
  static inline bool _wasOpened = false;
  static inline bool _isCheckChangeData = false;
  static inline bool _loadFailed = false;
};
