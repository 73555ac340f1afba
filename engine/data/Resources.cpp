/*
 * Turns resource paths into files under the asset roots and keeps loaded resources in a cache that
 * belongs to the current world. A load asks the cache first, then Locate picks a file, the loader
 * reads it and the result is stored. Two maps must stay in step: one leads from type and path to
 * the resource, the other from its address back to the path. Without a current world, lookups find
 * nothing and stores are dropped, while locating and reading files still work. The root list is a
 * process-wide static, not part of a world.
 */
#include "engine/data/Resources.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/core/World.h"

namespace {
std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots{
#ifdef QUIRK_ASSETS_DIR
      QUIRK_ASSETS_DIR
#endif
  };
  return roots;
}

// The cache lives with the world: templates hold objects of that world.
class ResourceCache : public EngineSystem {
 public:
  // The type is part of the key, so one path can be cached both as a TextAsset and as a settings
  // type. Each entry holds one count of its resource.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> entries;
  // Keyed by address, so an entry must go together with its resource: a later object at the same
  // address would otherwise be reported under the old path.
  std::unordered_map<const void*, std::string> paths;
  bool unloadAfterCleanup = false;

  void AfterCleanup() override {
    if (!unloadAfterCleanup) return;
    unloadAfterCleanup = false;
    Resources::UnloadUnusedAssets();
  }
};

ResourceCache* Cache() {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  if (auto* cache = world->GetSystem<ResourceCache>()) return cache;
  return world->AddSystem(std::make_unique<ResourceCache>());
}

// Accepts "Levels/Level0001" and refuses "", "/a", "a//b", "a/" and "a/../b", since the path is
// appended to a root as it stands.
bool SafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The `<=` matters for a trailing slash: in "a/" start becomes 2, the size of the path, and the
  // empty part found there is refused.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}
}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }

const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::optional<ResourceFile> Resources::Locate(std::string_view path, std::span<const char* const> extensions) {
  if (!SafeRelativePath(path)) {
    Debug::LogError(fmt::format("Bad resource path '{}'", path));
    return std::nullopt;
  }
  const auto& roots = RootList();
  // Roots are the outer loop, so a later root wins even with the last extension over an earlier
  // root that has the first one.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    for (const char* ext : extensions) {
      std::string name = std::string(path) + ext;
      std::filesystem::path full = *root / name;
      // With an error code a file system failure counts as "not here" and the search goes on,
      // instead of an exception leaving Locate.
      std::error_code ec;
      if (std::filesystem::is_regular_file(full, ec)) return ResourceFile{std::string(path), name, full};
    }
  }
  return std::nullopt;
}

bool Resources::ReadText(const ResourceFile& file, std::string& out, std::string& error) {
  std::ifstream in(file.fullPath, std::ios::binary);
  if (!in) {
    error = file.fileName + ": cannot be read";
    return false;
  }
  // Read into a string of the file's size (Locate found a regular file): a stream copied
  // through a string buffer touches the text three times over, and fresh memory is slow to touch.
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure, which the check below catches before the size is used for the
  // resize.
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) {
    error = file.fileName + ": cannot be read";
    return false;
  }
  out.resize(static_cast<size_t>(size));
  in.read(out.data(), size);
  out.resize(static_cast<size_t>(in.gcount()));  // a file that shrank meanwhile
  if (in.bad()) {
    error = file.fileName + ": cannot be read";
    return false;
  }
  return true;
}

std::shared_ptr<void> Resources::Cached(std::type_index type, std::string_view path) {
  ResourceCache* cache = Cache();
  if (!cache) return nullptr;
  auto it = cache->entries.find(std::make_pair(type, std::string(path)));
  return it == cache->entries.end() ? nullptr : it->second;
}

void Resources::Store(std::type_index type, std::string_view path, std::shared_ptr<void> resource) {
  ResourceCache* cache = Cache();
  if (!cache) return;
  cache->paths[resource.get()] = std::string(path);
  cache->entries[std::make_pair(type, std::string(path))] = std::move(resource);
}

void Resources::Forget(std::type_index type, std::string_view path) {
  ResourceCache* cache = Cache();
  if (!cache) return;
  auto it = cache->entries.find(std::make_pair(type, std::string(path)));
  if (it == cache->entries.end()) return;
  // The address must be read from the entry before it is erased, as that may free the resource.
  cache->paths.erase(it->second.get());
  cache->entries.erase(it);
}

void Resources::UnloadUnusedAssets() {
  ResourceCache* cache = Cache();
  if (!cache) return;
  // Dropping one resource can free what only it held (a template's sprites): repeat until stable.
  for (bool dropped = true; dropped;) {
    dropped = false;
    // Entries are visited in key order, so a holder dropped late in a pass can release something
    // already passed over; the next pass takes it.
    for (auto it = cache->entries.begin(); it != cache->entries.end();) {
      if (it->second.use_count() == 1) {
        cache->paths.erase(it->second.get());
        it = cache->entries.erase(it);
        dropped = true;
      } else {
        ++it;
      }
    }
  }
}

void Resources::UnloadUnusedAssetsAfterCleanup() {
  if (ResourceCache* cache = Cache()) cache->unloadAfterCleanup = true;
}

std::string Resources::PathOf(const void* asset) {
  ResourceCache* cache = Cache();
  if (!cache) return {};
  auto it = cache->paths.find(asset);
  return it == cache->paths.end() ? std::string() : it->second;
}

size_t Resources::CachedCount() {
  ResourceCache* cache = Cache();
  return cache ? cache->entries.size() : 0;
}
