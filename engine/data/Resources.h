#pragma once
// Resources by path: "Levels/Level0001" means the first of <root>/Levels/Level0001<ext> found,
// searching the asset roots from the last added to the built-in one, and the extensions of
// the resource kind in order. A missing resource is null, never a throw; a broken one logs one
// error line naming the file and the JSON path, and is null too.
//
// Loaded resources are cached per world and shared; UnloadUnusedAssets drops the ones nobody
// else holds. A resource kind T takes part by specialising ResourceLoader<T>.

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/FieldCodec.h"

struct ResourceFile {
  std::string path;      // the resource path, without extension
  std::string fileName;  // path with the extension found, for messages
  std::filesystem::path fullPath;
};

/// Specialise with `static constexpr std::array extensions{".json"};` and
/// `static std::shared_ptr<T> Load(const ResourceFile&, std::string& error)`; optionally
/// `static std::shared_ptr<T> LoadWithoutFile(std::string_view path, std::string& error)` for
/// resources made when no file has the path (null with an empty error: simply missing).
template <class T>
struct ResourceLoader;

/// A text resource (.json, .txt) as it stands.
struct TextAsset {
  std::string text;
};

class Resources {
 public:
  /// The asset roots, the built-in one first; later roots override earlier ones.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();

  /// Whether `path` is loaded as a T and still held.
  template <class T>
  static bool IsLoaded(std::string_view path) {
    return Cached(std::type_index(typeid(T)), path) != nullptr;
  }
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    std::string error;
    return Load<T>(path, error);
  }
  /// The same; when a file was found but did not load, `error` holds its error line (which is
  /// logged all the same), and stays empty for a missing file.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path, std::string& error) {
    return Fetch<T>(path, error, true);
  }
  /// Load for a caller that means to have the resource to itself (the scene loader, which moves
  /// a scene's objects into the world): one that only the cache held leaves the cache, and one
  /// loaded now is not kept, so that the next Load reads it again. The caller holds it alone when
  /// its use_count() is 1; otherwise others share it as before.
  template <class T>
  static std::shared_ptr<T> Take(std::string_view path) {
    std::string error;
    return Fetch<T>(path, error, false);
  }

  /// Finds the file for a resource path; empty for a missing file or a path that would leave
  /// the asset roots (absolute, "..", backslashes), which is also logged.
  static std::optional<ResourceFile> Locate(std::string_view path, std::span<const char* const> extensions);
  static bool ReadText(const ResourceFile& file, std::string& out, std::string& error);
  static void UnloadUnusedAssets();
  /// UnloadUnusedAssets at the end of this frame, once the objects destroyed in it are freed:
  /// objects that Object::Destroy has only marked still hold their pictures.
  static void UnloadUnusedAssetsAfterCleanup();
  /// The resource path an asset was loaded from ("" if it was not loaded by path).
  static std::string PathOf(const void* asset);
  /// Number of cached resources (tests).
  static size_t CachedCount();

 private:
  template <class T>
  static std::shared_ptr<T> Fetch(std::string_view path, std::string& error, bool keep) {
    error.clear();
    auto key = std::type_index(typeid(T));
    if (auto cached = Cached(key, path)) {
      if (!keep && cached.use_count() == 2) Forget(key, path);  // the cache's count and ours
      return std::static_pointer_cast<T>(cached);
    }
    auto file = Locate(path, ResourceLoader<T>::extensions);
    if (!file) {
      // Kinds the engine can make without a file (emoji pictures) say so with LoadWithoutFile;
      // a file of the same path in an asset root still comes first.
      if constexpr (requires { ResourceLoader<T>::LoadWithoutFile(path, error); }) {
        std::shared_ptr<T> made = ResourceLoader<T>::LoadWithoutFile(path, error);
        if (!error.empty()) Debug::LogError(error);
        if (made && keep) Store(key, path, made);
        return made;
      }
      return nullptr;
    }
    std::shared_ptr<T> loaded;
    try {
      loaded = ResourceLoader<T>::Load(*file, error);
    } catch (const std::exception& e) {
      // The loaders report bad data themselves; whatever still escapes them stops here, so a
      // broken file is never more than a missing one to the caller.
      error = file->fileName + ": cannot be loaded: " + e.what();
    }
    if (!loaded) {
      if (error.empty()) error = file->fileName + ": cannot be loaded";
      Debug::LogError(error);
      return nullptr;
    }
    if (keep) Store(key, path, loaded);
    return loaded;
  }
  static std::shared_ptr<void> Cached(std::type_index type, std::string_view path);
  static void Store(std::type_index type, std::string_view path, std::shared_ptr<void> resource);
  static void Forget(std::type_index type, std::string_view path);
};

template <>
struct ResourceLoader<TextAsset> {
  static constexpr std::array extensions{".txt", ".json"};
  static std::shared_ptr<TextAsset> Load(const ResourceFile& file, std::string& error) {
    auto asset = std::make_shared<TextAsset>();
    if (!Resources::ReadText(file, asset->text, error)) return nullptr;
    return asset;
  }
};

/// A resource reference in a field: {"asset": "Sprites/key"}; a missing asset fails the load.
template <class A>
  requires requires { ResourceLoader<A>::extensions; }
struct FieldCodec<std::shared_ptr<A>> {
  static std::string TypeName() { return ShortTypeName(typeid(A)) + " asset"; }
  static bool Read(const Json& j, std::shared_ptr<A>& v, LoadContext& c) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string())
      return c.Fail(R"(expected {"asset": "path"} or null)");
    std::string path = j["asset"].get<std::string>();
    v = Resources::Load<A>(path);
    if (!v) return c.Fail("missing asset '" + path + "'");
    return true;
  }
  static Json Write(const std::shared_ptr<A>& v, const WriteContext&) {
    return v ? Json{{"asset", Resources::PathOf(v.get())}} : Json(nullptr);
  }
  static void Copy(const std::shared_ptr<A>& from, std::shared_ptr<A>& to, const CloneContext&) { to = from; }
};
