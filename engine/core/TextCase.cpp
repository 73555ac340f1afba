/*
 * Lower-cases by way of UTF-16, the form ICU's case mapping works on, and converts back. If an ICU
 * step fails, the caller gets the input text.
 */
#include "engine/core/TextCase.h"

#include <unicode/ustring.h>

#include <cctype>
#include <vector>

namespace {
/// "PT-BR", "ES_LA", "tr" -> "pt", "es", "tr".
std::string LanguagePart(std::string_view language) {
  std::string part;
  for (char c : language) {
    if (c == '-' || c == '_') break;
    part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return part;
}
}  // namespace

std::string ToLowerCase(std::string_view utf8, std::string_view language) {
  if (utf8.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  // Only measures: with no buffer ICU reports an overflow and still sets the length, so that
  // status is expected here.
  u_strFromUTF8(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(utf8);
  std::vector<UChar> wide(static_cast<size_t>(length) + 1);
  // ICU calls do nothing when handed a status that already holds an error, so it is reset before
  // each call.
  status = U_ZERO_ERROR;
  u_strFromUTF8(wide.data(), length + 1, nullptr, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
  if (U_FAILURE(status)) return std::string(utf8);

  const std::string locale = LanguagePart(language);
  // A little spare room lets most growing texts succeed on the first try.
  std::vector<UChar> lower(wide.size() + 8);
  status = U_ZERO_ERROR;
  int32_t lowerLength = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), wide.data(), length,
                                     locale.c_str(), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {  // a mapping that grows the text (İ -> i̇)
    lower.resize(static_cast<size_t>(lowerLength) + 1);
    status = U_ZERO_ERROR;
    lowerLength = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), wide.data(), length,
                               locale.c_str(), &status);
  }
  if (U_FAILURE(status)) return std::string(utf8);

  // One UTF-16 unit needs at most 3 bytes of UTF-8; a surrogate pair needs 4 for its two units.
  // The extra byte leaves room for a terminator.
  std::string out(static_cast<size_t>(lowerLength) * 3 + 1, '\0');
  int32_t outLength = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &outLength, lower.data(), lowerLength, &status);
  if (U_FAILURE(status)) return std::string(utf8);
  out.resize(static_cast<size_t>(outLength));
  return out;
}
