#include "engine/data/JsonText.h"

#include <fmt/format.h>

std::optional<std::string> FindTooDeepNesting(std::string_view text, int maxDepth) {
  int depth = 0;
  size_t line = 1, lineStart = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\n') {
      ++line;
      lineStart = i + 1;
    }
    if (inString) {
      if (ch == '\\')
        ++i;  // the escaped character cannot end the string
      else if (ch == '"')
        inString = false;
      continue;
    }
    if (ch == '"') {
      inString = true;
    } else if (ch == '[' || ch == '{') {
      if (++depth > maxDepth) return fmt::format("line {}, column {}", line, i - lineStart + 1);
    } else if ((ch == ']' || ch == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}
