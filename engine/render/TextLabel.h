#pragma once
// The rich-text label: `text` laid out in the rect (see TextLayout for the tags, wrapping and
// the character boxes), drawn glyph by glyph from the glyph atlas in `color` (or a <color>
// tag's), through the font material's face colour and outline.
//
// Layout is redone on demand whenever an input changed (text, font, sizes, style, alignment,
// spacing, wrap, rect size); ForceMeshUpdate redoes it at once. With enableAutoSizing the
// label picks the largest whole size between fontSizeMin and fontSizeMax that fits the rect
// and writes it to fontSize, where it can be read.

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/FontMaterial.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderResources.h"
#include "engine/render/TextLayout.h"

class TextLabel : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;  // null: the material's font, else the default font
  std::shared_ptr<FontMaterial> fontMaterial;
  float fontSize = 36.0f;
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  FontStyles fontStyle = FontStyles::Normal;
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
  float lineSpacing = 0.0f;  // extra space between lines, hundredths of the font size
  bool enableWordWrapping = true;
  bool richText = true;

  void SetText(std::string value) { text = std::move(value); }
  /// The current layout (laid out again first if an input changed).
  const TextInfo& textInfo();
  /// Lays the text out now.
  void ForceMeshUpdate();
  /// Size the text would take unwrapped (width) and wrapped at the rect's width (height).
  float preferredWidth();
  float preferredHeight();

  void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) override;

  static void Describe(Fields<TextLabel> f) {
    Graphic::Describe(f);
    f("text", &TextLabel::text);
    f("font", &TextLabel::font);
    f("fontMaterial", &TextLabel::fontMaterial);
    f("fontSize", &TextLabel::fontSize);
    f("enableAutoSizing", &TextLabel::enableAutoSizing);
    f("fontSizeMin", &TextLabel::fontSizeMin);
    f("fontSizeMax", &TextLabel::fontSizeMax);
    f("fontStyle", &TextLabel::fontStyle);
    f("alignment", &TextLabel::alignment);
    f("lineSpacing", &TextLabel::lineSpacing);
    f("enableWordWrapping", &TextLabel::enableWordWrapping);
    f("richText", &TextLabel::richText);
    f.method("SetText", &TextLabel::SetText);
    f.method("ForceMeshUpdate", &TextLabel::ForceMeshUpdate);
  }

 private:
  TextLayoutSettings Settings() const;
  // What the layout was made from (the text is compared with laidOutText_).
  struct Inputs {
    const Font* font = nullptr;
    float fontSize = 0, fontSizeMin = 0, fontSizeMax = 0;
    bool autoSize = false, bold = false, wrap = false, rich = false;
    TextAlignmentOptions alignment{};
    float lineSpacing = 0;
    Rect rect;  // local: it moves with the pivot
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs(const TextLayoutSettings& s) const;
  std::shared_ptr<Font> ResolvedFont() const;

  TextInfo info_;
  Inputs laidOut_;
  std::string laidOutText_;
  bool hasLayout_ = false;
};
