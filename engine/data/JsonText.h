#pragma once
// JSON read from files and scripts. The parser itself keeps no recursion, but the readers after
// it (templates, fields, copies of values) walk nested values recursively, so text that nests
// arrays and objects deeper than kMaxJsonDepth is refused before it is parsed. A real level
// template nests about 2 levels per object level and never comes near the limit.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kMaxJsonDepth = 256;

/// Where `text` first opens an array or object deeper than `maxDepth`, as "line L, column C"
/// (both from 1, columns in bytes); nothing when it never does. Strings are skipped.
std::optional<std::string> FindTooDeepNesting(std::string_view text, int maxDepth = kMaxJsonDepth);

/// Parses `text` into `out`. On failure returns false with `error` as "<fileName>: <message>":
/// a syntax error, a number out of range (1e400) or nesting past kMaxJsonDepth.
template <class J>
bool ParseJsonText(const std::string& fileName, std::string_view text, J& out, std::string& error) {
  if (auto place = FindTooDeepNesting(text)) {
    error = fileName + ": " + *place + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects";
    return false;
  }
  try {
    out = J::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = fileName + ": bad JSON: " + e.what();
    return false;
  }
  return true;
}
