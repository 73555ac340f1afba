// Shaping and line breaking of the text layout: glyphs and widths exactly as HarfBuzz shapes
// them (Thai and Vietnamese marks included), character boxes that still answer "where is
// character i" on shaped text, break positions by the Unicode rules, and balanced centred lines.

#include <hb.h>

#include <set>

#include "engine/render/TextLabel.h"
#include "engine/render/TextShaper.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// Decodes UTF-8 to one entry per code point, the unit in which characterInfo and the break list
// are indexed. The lead byte gives the length and its low bits start the value: for ü, C3 BC, that
// is 3, then 3 << 6 | 3C = FC. Nothing is validated, so the input must be well-formed UTF-8.
std::u32string Utf32(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(c);
    i += size_t(len);
  }
  return out;
}

// The inverse of Utf32, used to show results as readable strings. The value is cut into groups of
// six bits from the low end: 0x0E01 gives 0, 38 and 01, hence the bytes E0 B8 81.
std::string Utf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The text with '|' at each break opportunity.
std::string Marked(const std::string& text) {
  const std::u32string t = Utf32(text);
  // Entry k tells whether a line may start at character k, so the bar goes in before that
  // character. The loop stops at the last character, which leaves the end of the text unmarked.
  // Optional and mandatory breaks look the same in the result.
  const std::vector<LineBreak> breaks = LineBreakOpportunities(t);
  std::u32string out;
  for (size_t k = 0; k < t.size(); ++k) {
    if (breaks[k] != LineBreak::None) out.push_back('|');
    out.push_back(t[k]);
  }
  return Utf8(out);
}

class TextShapingTest : public RenderFixture {
 protected:
  // Top left is the default because centred text has its lines balanced, which would move the
  // breaks away from plain filling.
  TextLabel* Label(const std::string& text, Vector2 size, float fontSize, std::shared_ptr<Font> font = nullptr,
                   TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft) {
    RectTransform* rt = Ui("Label", nullptr, {}, size);
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = fontSize;
    label->font = std::move(font);
    label->alignment = alignment;
    return label;
  }
  static std::string LineText(const TextInfo& info, const LineInfo& line) {
    std::u32string s;
    for (int k = line.firstCharacterIndex; k < line.firstCharacterIndex + line.characterCount; ++k)
      s.push_back(info.characterInfo[size_t(k)].character);
    return Utf8(s);
  }
};

// HarfBuzz's own answer for `text` in `face`: the glyphs with ink, each with its pen in font
// units from the start of the text.
struct HbGlyph {
  uint32_t glyph;
  float x, y;
};
// Shapes the text with HarfBuzz objects of its own, from the same font file and face index, so the
// result doesn't pass through the engine's layout. A new hb_font_t is scaled to the units per em
// of its face, so positions and width come out in font units and the caller scales them.
std::vector<HbGlyph> HarfBuzzShape(const FontFace& face, const std::string& text, float& width) {
  hb_blob_t* blob = hb_blob_create_from_file(face.path().c_str());
  hb_face_t* hbFace = hb_face_create(blob, unsigned(face.faceIndex()));
  hb_font_t* font = hb_font_create(hbFace);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), int(text.size()), 0, int(text.size()));
  // Shaping needs a direction, and the rules for Thai marks depend on the script; both are taken
  // from the text here.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
  std::vector<HbGlyph> out;
  float pen = 0;
  for (unsigned i = 0; i < n; ++i) {
    hb_glyph_extents_t e{};
    // After shaping, codepoint holds a glyph index and no longer a character. Glyphs without ink,
    // such as a space, are left out of the list, but their advance below still moves the pen.
    if (hb_font_get_glyph_extents(font, info[i].codepoint, &e) && e.width != 0 && e.height != 0)
      out.push_back({info[i].codepoint, pen + float(pos[i].x_offset), float(pos[i].y_offset)});
    // Only the advance moves the pen. The offsets shift a single glyph, as for a mark set over its
    // letter, and must not carry over to the next one.
    pen += float(pos[i].x_advance);
  }
  width = pen;
  // The info and position arrays belong to the buffer, so it is released only after the loop has
  // copied what it needs.
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(hbFace);
  hb_blob_destroy(blob);
  return out;
}

TEST_F(TextShapingTest, ThaiAndVietnameseComeOutAsHarfBuzzShapesThemWithMarksOnTheirLetters) {
  struct Case {
    const char* name;
    std::string text;
    std::shared_ptr<Font> font;
  };
  const Case cases[] = {
      {"Thai tone mark over a lower vowel", "ปุ่ม", Font::Thai()},
      {"Thai tone mark over an upper vowel", "นี้คือที่ที่สุด", Font::Thai()},
      {"Thai sara am", "ทำไม่ได้", Font::Thai()},
      {"Vietnamese, precomposed", "Chạm vào nút rồi đợi", Font::Default()},
      {"Vietnamese, marks typed apart", "Tie\u0302\u0301ng Vie\u0323\u0302t", Font::Default()},
  };
  constexpr float kSize = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.font);
    TextLabel* label = Label(c.text, {4000, 400}, kSize, c.font);
    // HarfBuzz shapes the text as one run, so the label must keep it on one line for the positions
    // to be comparable.
    label->enableWordWrapping = false;
    const TextInfo& info = label->textInfo();
    const float left = label->rectTransform()->rect().xMin();
    const FontFace& face = *c.font->Face(false);
    // Turns font units into label units: in a face of 1000 units per em, an advance of 550 becomes
    // 55 at size 100.
    const float scale = kSize / face.unitsPerEm();

    float width = 0;
    const std::vector<HbGlyph> expected = HarfBuzzShape(face, c.text, width);
    ASSERT_EQ(info.lineInfo.size(), 1u);
    EXPECT_NEAR(info.lineInfo[0].width, width * scale, 1e-2f) << "the shaped width";
    // The label, too, must list only glyphs with ink, and in HarfBuzz's order, for the pairwise
    // comparison below.
    ASSERT_EQ(info.glyphInfo.size(), expected.size());
    for (size_t g = 0; g < expected.size(); ++g) {
      SCOPED_TRACE(testing::Message() << "glyph " << g);
      const GlyphInfo& gi = info.glyphInfo[g];
      EXPECT_EQ(gi.glyph, expected[g].glyph);
      EXPECT_NEAR(gi.origin.x - left, expected[g].x * scale, 1e-2f);
      EXPECT_NEAR(gi.origin.y - info.lineInfo[0].baseline, expected[g].y * scale, 1e-2f);
    }

    // Character i is still where its ink is: one entry per code point, each glyph's ink centred
    // over the box of its character (a mark's box is its letter's) or, for the part of a vowel
    // that hangs over the letter before (the ring of sara am), over that letter.
    EXPECT_EQ(info.characterCount(), int(Utf32(c.text).size()));
    for (const GlyphInfo& gi : info.glyphInfo) {
      const int k = gi.characterIndex;
      const CharacterInfo& ch = info.characterInfo[size_t(k)];
      // The left edge of the character before, needed for sara am only; the max keeps the first
      // character from reading index -1.
      const float from = info.characterInfo[size_t(std::max(k - 1, 0))].bottomLeft.x;
      const FontFace::Extents e = gi.face->GlyphExtents(gi.glyph);
      // Extents are in ems, so the point size scales them: with an origin of 200 and ink from 0.1
      // to 0.5 at size 100, the centre is 230. The checks below allow 5 units beyond the box.
      const float inkCentre = gi.origin.x + (e.minX + e.maxX) * 0.5f * gi.pointSize;
      EXPECT_GE(inkCentre, (ch.character == 0x0E33 ? from : ch.bottomLeft.x) - 0.05f * kSize) << "glyph " << gi.glyph;
      EXPECT_LE(inkCentre, ch.topRight.x + 0.05f * kSize) << "glyph " << gi.glyph;
    }
    for (size_t k = 1; k < info.characterInfo.size(); ++k) {
      const CharacterInfo& ch = info.characterInfo[k];
      // Comparing with the entry before also covers stacked marks, as the box is handed on from
      // one to the next: in ปุ่ม the vowel and the tone mark both end up with the box of the first
      // letter.
      if (!IsCombiningMark(ch.character)) continue;
      EXPECT_FLOAT_EQ(ch.bottomLeft.x, info.characterInfo[k - 1].bottomLeft.x) << "a mark shares its letter's box";
      EXPECT_FLOAT_EQ(ch.topRight.x, info.characterInfo[k - 1].topRight.x);
    }
  }
}

TEST(LineBreaking, BreaksWhereTheUnicodeRulesAllow) {
  struct Case {
    const char* language;
    const char* text;
    const char* expected;
  };
  // A space stays with the piece before the bar, so the next line would start with a word and not
  // with a gap.
  const Case cases[] = {
      {"English", "Tap the button, then drag it.", "Tap |the |button, |then |drag |it."},
      {"German", "Zieh den Elefanten in den Kühlschrank.", "Zieh |den |Elefanten |in |den |Kühlschrank."},
      {"German compound with hyphens", "E-Mail-Adresse (bitte)", "E-|Mail-|Adresse |(bitte)"},
      {"Chinese: never before closing punctuation", "把球拖进洞里。然后点它！", "把|球|拖|进|洞|里。|然|后|点|它！"},
      {"Chinese comma", "按下按钮，然后等待。", "按|下|按|钮，|然|后|等|待。"},
      {"Japanese: small kana and the long mark stay", "ボールを穴に入れよう。ちょっと待って！",
       "ボー|ル|を|穴|に|入|れ|よ|う。|ちょっ|と|待っ|て！"},
      {"Japanese brackets", "「はい」と言って。", "「は|い」|と|言っ|て。"},
      {"Thai between words", "ลากลูกบอลลงหลุม", "ลาก|ลูกบอล|ลง|หลุม"},
      {"Thai with a space", "แตะปุ่มใหญ่ แค่นั้นเอง", "แตะ|ปุ่ม|ใหญ่ |แค่|นั้น|เอง"},
  };
  for (const Case& c : cases) EXPECT_EQ(Marked(c.text), c.expected) << c.language;
  const std::vector<LineBreak> hard = LineBreakOpportunities(U"a\nb");
  // Index 2 is the position before "b": the forced break lies after the newline, which still
  // belongs to the first line.
  EXPECT_EQ(hard[2], LineBreak::Mandatory);
  // Even an empty text has one entry, for the position at its end.
  EXPECT_EQ(LineBreakOpportunities(U"").size(), 1u);
}

TEST_F(TextShapingTest, WrappedLinesStartOnlyWhereALineMayStart) {
  struct Case {
    const char* name;
    std::string text;
    float narrowest;  // the longest word fits
  };
  // The narrowest width matters: a word wider than the label is split inside, and the line after
  // the split would start where no break is allowed.
  const Case cases[] = {
      {"Chinese hint", "洞也会动。把它拖到球下面。然后等一下！", 120},
      {"Japanese hint", "タイトルの後ろに鍵が隠れている。タイトルをどかそう。", 120},
      {"Thai hint", "ลูกโป่งลูกหนึ่งซ่อนอยู่หลังก้อนเมฆ ลองลากเมฆออกไป", 200},
      {"German hint", "Die Taste ist unter der Lampe versteckt. Schieb die Lampe zur Seite.", 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u32string text = Utf32(c.text);
    const std::vector<LineBreak> breaks = LineBreakOpportunities(text);
    // The odd step of 37 makes lines end at varied places: from 120 it tries 157, 194 and so on up
    // to 897.
    for (float width = c.narrowest; width <= 900; width += 37) {
      TextLabel* label = Label(c.text, {width, 2000}, 40);
      const TextInfo& info = label->textInfo();
      SCOPED_TRACE(testing::Message() << "width " << width);
      for (const LineInfo& line : info.lineInfo) {
        EXPECT_LE(line.width, width + 1e-3f);
        // The first line starts with the text and not at a break, and an empty line has no first
        // character to check.
        if (line.firstCharacterIndex == 0 || line.characterCount == 0) continue;
        // The texts have no tags, so an index into characterInfo is also an index into the break
        // list.
        EXPECT_NE(breaks[size_t(line.firstCharacterIndex)], LineBreak::None) << "line \"" << LineText(info, line) << "\"";
      }
      // Each width gets a fresh label, and the old one is removed so that they don't pile up. The
      // layout read from it is not used past this point.
      Object::Destroy(label->gameObject());
      Step();
    }
  }
}

TEST_F(TextShapingTest, CentredTextBalancesItsLinesAndEdgeAlignedTextFillsThem) {
  const std::string text = "Rate the game. It really helps us!";
  // The two labels differ only in alignment, so any difference between their lines comes from
  // balancing.
  TextLabel* filled = Label(text, {800, 300}, 48, nullptr, TextAlignmentOptions::Left);
  TextLabel* centred = Label(text, {800, 300}, 48, nullptr, TextAlignmentOptions::Center);
  const TextInfo& f = filled->textInfo();
  const TextInfo& b = centred->textInfo();
  ASSERT_EQ(f.lineInfo.size(), 2u);
  EXPECT_EQ(LineText(f, f.lineInfo[1]), "us!") << "greedy filling leaves the short word alone";
  ASSERT_EQ(b.lineInfo.size(), 2u) << "balancing keeps the number of lines";
  // The text ends in "!", so a space in the last line must have a word on both sides.
  EXPECT_NE(LineText(b, b.lineInfo[1]).find(' '), std::string::npos) << "more than one word on the last line";
  EXPECT_LT(std::fabs(b.lineInfo[0].width - b.lineInfo[1].width), std::fabs(f.lineInfo[0].width - f.lineInfo[1].width));
  EXPECT_TRUE(b.fits);

  // One line stays one line; a hard break balances each paragraph on its own.
  centred->text = "Tap the button";
  EXPECT_EQ(centred->textInfo().lineInfo.size(), 1u);
  centred->text = "Short\n" + text;
  // The short paragraph takes one line and the sentence its usual two. Balancing across the break
  // would mix the two paragraphs.
  EXPECT_EQ(centred->textInfo().lineInfo.size(), 3u);
}
}  // namespace
