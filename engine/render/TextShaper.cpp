/*
 * Two independent paths run through this code: a character range goes through HarfBuzz and comes
 * out as glyph metrics scaled to the em, and a whole text goes through ICU as UTF-16 and comes out
 * as one break flag per character position. Each path reuses one object kept for the life of the
 * process, refilled at the start of each call. Calls on the same path must therefore not overlap,
 * for example from two threads.
 */
#include "engine/render/TextShaper.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/render/Font.h"

namespace {
// One buffer and one line iterator, reused: making them is the expensive part.
hb_buffer_t* Buffer() {
  static std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  return buffer.get();
}

UBreakIterator* LineIterator() {
  struct Holder {
    UBreakIterator* iterator = nullptr;
    Holder() {
      UErrorCode status = U_ZERO_ERROR;
      iterator = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
      if (U_FAILURE(status)) {
        Debug::LogError(fmt::format("Cannot open the line break rules: {}", u_errorName(status)));
        iterator = nullptr;
      }
    }
    ~Holder() {
      if (iterator) ubrk_close(iterator);
    }
  };
  // Opened on first use. A failure is logged once and not retried; every later text then gets no
  // breaks at all.
  static Holder holder;
  return holder.iterator;
}
}  // namespace

std::vector<ShapedGlyph> ShapeRun(FontFace& face, std::u32string_view text, size_t begin, size_t end,
                                  std::string_view script) {
  std::vector<ShapedGlyph> out;
  if (begin >= end || !face.shapingFont()) return out;
  hb_buffer_t* buffer = Buffer();
  hb_buffer_clear_contents(buffer);
  // HarfBuzz gets the whole text plus a range, so clusters count from the start of `text`, not
  // from `begin`.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                      int(end - begin));
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, script.empty() ? HB_SCRIPT_INVALID : hb_script_from_string(script.data(), int(script.size())));
  // An explicit language, so that shaping never depends on the process locale.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Fills in only what is still unset, so it guesses the script when that is invalid and leaves
  // direction and language alone.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.shapingFont(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  // Font units to ems: an advance of 1024 in a face of 2048 units becomes 0.5, or 18 at font size
  // 36.
  const float k = 1.0f / face.unitsPerEm();
  out.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph g;
    g.glyph = info[i].codepoint;
    g.cluster = info[i].cluster;
    g.advance = float(pos[i].x_advance) * k;
    // Marks that advance nothing must stay so, or bold text would push them off their base.
    if (g.advance > 0) g.advance += face.boldAdvance();
    g.xOffset = float(pos[i].x_offset) * k;
    g.yOffset = float(pos[i].y_offset) * k;
    out.push_back(g);
  }
  return out;
}

std::string_view ScriptOf(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  UScriptCode code = uscript_getScript(UChar32(c), &status);
  const char* name = U_SUCCESS(status) ? uscript_getShortName(code) : nullptr;
  return name ? std::string_view(name) : std::string_view("Zzzz");
}

bool IsCombiningMark(char32_t c) {
  const int8_t type = u_charType(UChar32(c));
  return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

std::vector<LineBreak> LineBreakOpportunities(std::u32string_view text) {
  std::vector<LineBreak> out(text.size() + 1, LineBreak::None);
  UBreakIterator* it = LineIterator();
  if (!it || text.empty()) return out;
  // ICU works in UTF-16: remember where each character starts.
  std::u16string utf16;
  utf16.reserve(text.size());
  std::vector<int32_t> charAt;  // UTF-16 offset -> character index, at character starts
  for (size_t k = 0; k < text.size(); ++k) {
    // Surrogates and values past Unicode's end become U+FFFD, so each character still yields valid
    // UTF-16 and keeps its index.
    char32_t c = text[k] <= 0x10FFFF && (text[k] < 0xD800 || text[k] > 0xDFFF) ? text[k] : 0xFFFD;
    // The second half of a surrogate pair stays -1: units of 1, 2 and 1 give 0, 1, -1, 2, then 3
    // for the end.
    charAt.resize(utf16.size() + 1, -1);
    charAt[utf16.size()] = int32_t(k);
    if (c <= 0xFFFF) {
      utf16.push_back(char16_t(c));
    } else {
      utf16.push_back(char16_t(U16_LEAD(c)));
      utf16.push_back(char16_t(U16_TRAIL(c)));
    }
  }
  charAt.resize(utf16.size() + 1, -1);
  charAt[utf16.size()] = int32_t(text.size());

  UErrorCode status = U_ZERO_ERROR;
  // ICU reads this buffer in place, so `utf16` must not change during the loop.
  ubrk_setText(it, reinterpret_cast<const UChar*>(utf16.data()), int32_t(utf16.size()), &status);
  if (U_FAILURE(status)) return out;
  // Starting after 0 leaves the first entry None. "a b\nc" gets Allowed at 2 and Mandatory at 4.
  for (int32_t b = ubrk_following(it, 0); b != UBRK_DONE; b = ubrk_next(it)) {
    if (b <= 0 || size_t(b) > utf16.size() || charAt[size_t(b)] < 0) continue;
    const bool hard = ubrk_getRuleStatus(it) >= UBRK_LINE_HARD && ubrk_getRuleStatus(it) < UBRK_LINE_HARD_LIMIT;
    out[size_t(charAt[size_t(b)])] = hard ? LineBreak::Mandatory : LineBreak::Allowed;
  }
  // Static because the iterator holds this pointer until the next call.
  static const UChar kEmpty[1] = {0};
  ubrk_setText(it, kEmpty, 0, &status);  // the iterator must not keep pointing at our buffer
  return out;
}
