/*
 * Checks the layout that TextLabel::textInfo() reports: character boxes, line breaks, fitted
 * sizes, rich text tags and alignment, and in a test of its own how ParseColor reads colour text.
 * A test builds a label through the fixture, sets its fields and reads textInfo() straight away,
 * with no frame stepped in between. So that call has to bring the layout up to date with the text,
 * the style fields and the rect. Expectations are relations between boxes, lines and the rect, or
 * sizes the test itself sets, so they don't depend on the exact metrics of a font.
 */
#include "engine/render/TextLabel.h"

#include "tests/engine/render/RenderFixture.h"

namespace {
class TextLabelTest : public RenderFixture {
 protected:
  TextLabel* Label(const std::string& text, Vector2 size, float fontSize = 36) {
    RectTransform* rt = Ui("Label", nullptr, {}, size);
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
  }
  static Rect RectOf(TextLabel* label) { return label->rectTransform()->rect(); }
  // The slack of a thousandth of a unit absorbs float rounding, as boxes may end exactly on the
  // edge of the rect.
  static bool Inside(const CharacterInfo& c, const Rect& r) {
    const float e = 1e-3f;
    return c.bottomLeft.x >= r.xMin() - e && c.topRight.x <= r.xMax() + e && c.bottomLeft.y >= r.yMin() - e &&
           c.topRight.y <= r.yMax() + e;
  }
  static std::u32string Characters(const TextInfo& info) {
    std::u32string s;
    for (const auto& c : info.characterInfo) s.push_back(c.character);
    return s;
  }
};

TEST_F(TextLabelTest, CharacterBoxesComeInReadingOrderAndTileTheirLinesInsideTheRect) {
  TextLabel* label = Label("Go <b>Привет</b>, brave new world\nof quirks", {300, 200});
  const TextInfo& info = label->textInfo();
  EXPECT_EQ(Characters(info), U"Go Привет, brave new world\nof quirks");
  // The index counts bytes of the source text, tags included: "Go " and "<b>" take three bytes
  // each, which puts П at 6. Its place in characterInfo is 3, because a tag that is understood
  // gets no entry.
  EXPECT_EQ(info.characterInfo[3].index, 6) << "byte offset of П, after the tag";
  EXPECT_EQ(info.characterInfo[4].index, 8) << "Cyrillic letters take two bytes";
  EXPECT_TRUE(info.characterInfo[3].bold);
  EXPECT_FALSE(info.characterInfo[0].bold);
  ASSERT_GE(info.lineInfo.size(), 3u) << "wrapped once, then the hard break";

  const Rect rect = RectOf(label);
  for (size_t i = 0; i < info.characterInfo.size(); ++i) {
    const CharacterInfo& c = info.characterInfo[i];
    SCOPED_TRACE(testing::Message() << "character " << i);
    EXPECT_TRUE(Inside(c, rect));
    // The line break has an entry of its own in this text, so a box may be without width, but not
    // without height.
    EXPECT_LE(c.bottomLeft.x, c.topRight.x);
    EXPECT_LT(c.bottomLeft.y, c.topRight.y);
    if (i == 0) continue;
    const CharacterInfo& p = info.characterInfo[i - 1];
    if (c.lineNumber == p.lineNumber) {
      EXPECT_NEAR(c.bottomLeft.x, p.topRight.x, 1e-3f) << "boxes of a line follow each other";
    } else {
      // Going up by exactly one means that no line is skipped, and a lower baseline means that y
      // grows upwards.
      EXPECT_EQ(c.lineNumber, p.lineNumber + 1);
      EXPECT_LT(c.baseLine, p.baseLine);
    }
  }
  for (const LineInfo& line : info.lineInfo) EXPECT_LE(line.width, rect.width + 1e-3f);
}

TEST_F(TextLabelTest, WrapsBetweenCjkCharactersKeepsThaiMarksWithTheirLettersAndSplitsLongWords) {
  struct Case {
    const char* name;
    std::string text;
    float width;
  };
  // None of these texts has a space, so a layout that broke only at spaces would leave each of
  // them on one line.
  const Case cases[] = {
      {"Japanese", "謎解きパズル謎解きパズル", 200},
      {"Thai", "สวัสดีครับทุกคน", 60},
      {"one long word", "Supercalifragilistic", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLabel* label = Label(c.text, {c.width, 1000}, 40);
    const TextInfo& info = label->textInfo();
    EXPECT_GE(info.lineInfo.size(), 2u);
    for (const LineInfo& line : info.lineInfo) {
      EXPECT_LE(line.width, c.width + 1e-3f);
      char32_t first = info.characterInfo[size_t(line.firstCharacterIndex)].character;
      // These code points are drawn above or below the letter before them, so a line that began
      // with one would have torn it from its letter. Sara am, 0x0E33, is not among them.
      EXPECT_FALSE(first == 0x0E31 || (first >= 0x0E34 && first <= 0x0E3A) || (first >= 0x0E47 && first <= 0x0E4E))
          << "a line starts with a Thai vowel or tone mark";
    }
    for (const auto& ch : info.characterInfo) EXPECT_NE(ch.face, nullptr) << "a font draws every character";
  }
}

TEST_F(TextLabelTest, AutoSizePicksTheLargestWholeSizeInRangeThatFits) {
  struct Case {
    const char* name;
    std::string text;
    Vector2 rect;
    float expectedAtLeast, expectedAtMost;
    bool fits;
  };
  const Case cases[] = {
      {"shrinks", "A fairly long sentence that has to shrink to fit the box", {400, 100}, 10, 79, true},
      {"short text takes the maximum", "Hi", {400, 100}, 60, 60, true},
      {"cannot fit: the minimum", "Far too much text for a box this small, even at the smallest size", {60, 20}, 10, 10,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLabel* label = Label(c.text, c.rect);
    label->enableAutoSizing = true;
    label->fontSizeMin = 10;
    label->fontSizeMax = 60;
    // The layout is asked for before fontSize is read, so that the field can hold the fitted size
    // in place of the 36 that Label gave it.
    const TextInfo& info = label->textInfo();
    EXPECT_FLOAT_EQ(label->fontSize, info.fontSize) << "the fitted size is readable";
    EXPECT_GE(label->fontSize, c.expectedAtLeast);
    // The bound is capped at the largest size allowed: the first case accepts 10 to 60, the second
    // only 60 and the third only 10.
    EXPECT_LE(label->fontSize, std::min(c.expectedAtMost, 60.0f));
    EXPECT_EQ(info.fits, c.fits);
    // Shows that no larger whole size was passed over: with fitting off, the fitted size plus one
    // must overflow. A label already at the maximum is left out, since one size up is outside the
    // range and might well fit.
    if (c.fits && label->fontSize < label->fontSizeMax) {
      label->enableAutoSizing = false;
      label->fontSize += 1;
      EXPECT_FALSE(label->textInfo().fits) << "one size up would not fit";
    }
  }
}

TEST_F(TextLabelTest, RichTextTagsStyleTheCharactersAndUnknownTagsShowAsText) {
  TextLabel* label = Label("<color=#ff0000>R</color>G<size=72>B</size><b>b</b><wave>x<color=zz>", {1000, 200});
  // Blue differs from the red of the tag, so the first character can be red only through its tag.
  label->color = Color::blue();
  const TextInfo& info = label->textInfo();
  // A tag with an unknown name and a known tag with an unreadable value both stay in the text,
  // letter by letter.
  EXPECT_EQ(Characters(info), U"RGBb<wave>x<color=zz>");
  const auto& ch = info.characterInfo;
  EXPECT_TRUE(ch[0].hasColorTag);
  EXPECT_EQ(ch[0].color, Color::red());
  EXPECT_FALSE(ch[1].hasColorTag);
  EXPECT_FLOAT_EQ(ch[2].pointSize, 72);
  // The closing tag brings back the label's own 36, not the 72 before it.
  EXPECT_FLOAT_EQ(ch[3].pointSize, 36);
  EXPECT_TRUE(ch[3].bold);
  EXPECT_GT(ch[2].topRight.y - ch[2].bottomLeft.y, ch[1].topRight.y - ch[1].bottomLeft.y);

  label->richText = false;
  EXPECT_EQ(Characters(label->textInfo()), U"<color=#ff0000>R</color>G<size=72>B</size><b>b</b><wave>x<color=zz>");
}

TEST_F(TextLabelTest, AlignmentPlacesTheBlockInTheRect) {
  TextLabel* label = Label("Hi", {300, 200});
  const Rect r = RectOf(label);
  // The test relies on the order of the enum: the column is a % 3 and the row a / 3, so 5 is the
  // right column of the middle row. A reordered enum fails here.
  for (int a = 0; a < 9; ++a) {
    label->alignment = static_cast<TextAlignmentOptions>(a);
    const TextInfo& info = label->textInfo();
    SCOPED_TRACE(testing::Message() << "alignment " << a);
    const float left = info.characterInfo.front().bottomLeft.x, right = info.characterInfo.back().topRight.x;
    const float top = info.lineInfo[0].baseline + info.lineInfo[0].ascender;
    // The descender is a positive distance below the baseline, hence the minus. The text has one
    // line, so its top and bottom are those of the whole block.
    const float bottom = info.lineInfo[0].baseline - info.lineInfo[0].descender;
    const float columnX[3] = {left - r.xMin(), (left + right) * 0.5f - r.center().x, right - r.xMax()};
    const float rowY[3] = {top - r.yMax(), (top + bottom) * 0.5f - r.center().y, bottom - r.yMin()};
    EXPECT_NEAR(columnX[a % 3], 0, 1e-3f);
    EXPECT_NEAR(rowY[a / 3], 0, 1e-3f);
  }
}

TEST_F(TextLabelTest, LayoutFollowsChangesAndLineSpacing) {
  TextLabel* label = Label("one\ntwo", {800, 300}, 40);
  const float gap = label->textInfo().lineInfo[0].baseline - label->textInfo().lineInfo[1].baseline;
  // The value is in hundredths of an em: 50 at a font size of 40 moves the baselines 20 units
  // further apart.
  label->lineSpacing = 50;  // half an em more
  const float wider = label->textInfo().lineInfo[0].baseline - label->textInfo().lineInfo[1].baseline;
  EXPECT_NEAR(wider - gap, 20, 1e-3f);

  label->text = "one two three four five";
  EXPECT_EQ(label->textInfo().lineInfo.size(), 1u);
  // No field of the label changes here, only its rect, and the next textInfo() must still wrap
  // anew.
  label->rectTransform()->SetSizeDelta({100, 300});
  EXPECT_GT(label->textInfo().lineInfo.size(), 2u) << "a narrower rect wraps the text again";
  // With the pivot in the lower left corner, the left edge of the rect is x = 0 in its own
  // coordinates, and the first box of left-aligned text starts there.
  label->rectTransform()->SetPivot({0, 0});
  EXPECT_NEAR(label->textInfo().characterInfo[0].bottomLeft.x, 0, 1e-3f) << "the rect moved with the pivot";
}

TEST(ColorParsing, ReadsHexFormsAndNames) {
  struct Case {
    const char* text;
    bool ok;
    Color expected;
  };
  // A short form doubles each digit, so "#f00" reads as ff0000. With eight digits the last pair is
  // alpha: 80 is 128 of 255. Five digits fit no form and are refused.
  const Case cases[] = {
      {"#f00", true, {1, 0, 0, 1}},          {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
      {"#12345", false, {}},                 {"orange", true, {1, 0.5f, 0, 1}},
      {"#ggg", false, {}},                   {"", false, {}},
  };
  for (const Case& c : cases) {
    Color out;
    EXPECT_EQ(ParseColor(c.text, out), c.ok) << c.text;
    if (c.ok) {
      // Both colours are compared as bytes, which hides float differences too small to show. After
      // a refusal the output is not looked at.
      EXPECT_EQ(Color32(out), Color32(c.expected)) << c.text;
    }
  }
}
}  // namespace
