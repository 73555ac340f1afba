/*
 * Maps layer names to draw positions through one process-wide list. Each lookup scans that list in
 * order, and SetLayers replaces it whole, so positions obtained earlier may no longer match
 * afterwards.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"

namespace {
std::vector<std::string> DefaultLayers() { return {"Default", "TopGame"}; }
// Built on the first call, so other static initialisers can already use it.
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = DefaultLayers();
  return layers;
}
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}
}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

void SortingLayer::SetLayers(std::vector<std::string> names) {
  // Lookups of unknown names rely on this entry: their fallback search must find "Default".
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Layers() = std::move(names);
  // A name already logged is reported again if the new list lacks it too.
  Reported().clear();
}

void SortingLayer::ResetLayers() { SetLayers(DefaultLayers()); }

bool SortingLayer::Exists(std::string_view name) {
  const auto& list = Layers();
  return std::find(list.begin(), list.end(), name) != list.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& list = Layers();
  auto it = std::find(list.begin(), list.end(), name);
  if (it != list.end()) return static_cast<int>(it - list.begin());
  // The insert succeeds just once per name, which keeps a lookup repeated every frame from
  // flooding the log.
  if (Reported().insert(std::string(name)).second)
    Debug::LogError(fmt::format("Unknown sorting layer '{}', drawn as 'Default'", name));
  return static_cast<int>(std::find(list.begin(), list.end(), "Default") - list.begin());
}
