#include "engine/data/JsonText.h"

#include <fmt/format.h>

#include <algorithm>

std::optional<std::string> FindTooDeepNesting(std::string_view text, int maxDepth) {
  // The scan only counts; where the offending bracket stands is worked out once one is found.
  int depth = 0;
  const size_t n = text.size();
  const char* s = text.data();
  for (size_t i = 0; i < n; ++i) {
    const char ch = s[i];
    if (ch == '"') {
      // Skip the string: the escaped character cannot end it.
      for (++i; i < n && s[i] != '"'; ++i)
        if (s[i] == '\\') ++i;
    } else if (ch == '[' || ch == '{') {
      if (++depth > maxDepth) {
        const size_t line = 1 + static_cast<size_t>(std::count(s, s + i, '\n'));
        const size_t lineStart = text.rfind('\n', i == 0 ? 0 : i - 1);
        const size_t column = lineStart == std::string_view::npos ? i + 1 : i - lineStart;
        return fmt::format("line {}, column {}", line, column);
      }
    } else if ((ch == ']' || ch == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}
