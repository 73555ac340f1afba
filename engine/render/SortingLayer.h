#pragma once
// Sorting layers by name, drawn in list order (the first one at the back). The list comes from
// the settings; until they set it, it is "Default", "TopGame".

#include <string>
#include <string_view>
#include <vector>

class SortingLayer {
 public:
  static const std::vector<std::string>& layers();
  /// Replaces the list. "Default" is added at the front when the list lacks it.
  static void SetLayers(std::vector<std::string> names);
  static void ResetLayers();
  /// Position of the layer in the draw order. An unknown name logs one error (once per name)
  /// and sorts as "Default".
  static int GetLayerValueFromName(std::string_view name);
  static bool Exists(std::string_view name);
};
