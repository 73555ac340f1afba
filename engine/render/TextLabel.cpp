/*
 * Keeps a cached layout of the text and draws it as textured quads. textInfo takes a snapshot of
 * the inputs at each call and lays out again only when it or the text differs from the stored one.
 * Drawing and the preferred sizes go through textInfo, so with auto-size they use the size it
 * chose. The label's colour is left out of the snapshot because untagged glyphs take it at draw
 * time.
 */
#include "engine/render/TextLabel.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RectTransform.h"

std::shared_ptr<Font> TextLabel::ResolvedFont() const {
  if (font) return font;
  if (fontMaterial && fontMaterial->font) return fontMaterial->font;
  return Font::Default();
}

TextLayoutSettings TextLabel::Settings() const {
  TextLayoutSettings s;
  s.font = ResolvedFont();
  s.fontSize = fontSize;
  s.autoSize = enableAutoSizing;
  s.fontSizeMin = fontSizeMin;
  s.fontSizeMax = fontSizeMax;
  s.bold = fontStyle == FontStyles::Bold;
  s.richText = richText;
  s.wordWrap = enableWordWrapping;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.color = color;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  s.rect = rt ? rt->rect() : Rect{};
  return s;
}

TextLabel::Inputs TextLabel::CurrentInputs(const TextLayoutSettings& s) const {
  Inputs in;
  in.font = s.font.get();
  // With auto-size, fontSize is an output.
  in.fontSize = enableAutoSizing ? 0.0f : fontSize;
  in.fontSizeMin = fontSizeMin;
  in.fontSizeMax = fontSizeMax;
  in.autoSize = enableAutoSizing;
  in.bold = s.bold;
  in.wrap = enableWordWrapping;
  in.rich = richText;
  in.alignment = alignment;
  in.lineSpacing = lineSpacing;
  in.rect = s.rect;
  return in;
}

void TextLabel::ForceMeshUpdate() {
  TextLayoutSettings s = Settings();
  info_ = LayoutText(text, s);
  laidOut_ = CurrentInputs(s);
  laidOutText_ = text;
  hasLayout_ = true;
  // The snapshot holds 0 for fontSize under auto-size, so writing the chosen size back does not
  // make the new layout look stale.
  if (enableAutoSizing) fontSize = info_.fontSize;
}

const TextInfo& TextLabel::textInfo() {
  TextLayoutSettings s = Settings();
  if (!hasLayout_ || text != laidOutText_ || !(CurrentInputs(s) == laidOut_)) ForceMeshUpdate();
  return info_;
}

// The unwrapped layout is made afresh and not cached. A '\n' still splits lines, so the result is
// the width of the widest one.
float TextLabel::preferredWidth() {
  TextLayoutSettings s = Settings();
  s.wordWrap = false;
  s.autoSize = false;
  s.fontSize = textInfo().fontSize;
  return LayoutText(text, s).textSize.x;
}

float TextLabel::preferredHeight() {
  TextLayoutSettings s = Settings();
  s.autoSize = false;
  s.fontSize = textInfo().fontSize;
  return LayoutText(text, s).textSize.y;
}

void TextLabel::PopulateMesh(MeshBuilder& mesh, const DrawContext& context) {
  const TextInfo& info = textInfo();
  const float pixelScale = context.localToTarget.scale();
  if (pixelScale <= 0) return;
  const Color tint = mesh.tint();
  const Color face = fontMaterial ? fontMaterial->faceColor : Color::white();
  const float outlineWidth = fontMaterial ? fontMaterial->outlineWidth : 0.0f;
  GlyphAtlas& atlas = GlyphAtlas::Shared();

  auto emit = [&](const GlyphInfo& gi, int outlinePx, Color c) {
    // At size 36 and scale 2 the glyph is fetched at 72 pixels, if the cap allows, and one pixel
    // spans 0.5 units. Dividing by the clamped px keeps the quad at the label's size when the cap
    // applies.
    const int px = Mathf::Clamp(Mathf::RoundToInt(gi.pointSize * pixelScale), 1, GlyphAtlas::kMaxPixelSize);
    const GlyphImage& g = atlas.Get(*const_cast<FontFace*>(gi.face), gi.glyph, px, outlinePx);
    if (!g.page) return;
    // Glyph pixels at px map back onto the label's units at the glyph's size.
    const float unitsPerPixel = gi.pointSize / float(px);
    Rect quad{gi.origin.x + g.offset.x * unitsPerPixel, gi.origin.y + g.offset.y * unitsPerPixel,
              g.size.x * unitsPerPixel, g.size.y * unitsPerPixel};
    mesh.SetTexture(g.page);
    mesh.AddQuad(quad, g.uv, c);
  };
  // Outlines first, so that no outline covers a neighbouring glyph's face.
  if (outlineWidth > 0) {
    mesh.SetTint(tint);
    Color outline = fontMaterial->outlineColor;
    for (const GlyphInfo& gi : info.glyphInfo) {
      // A thin outline still gets one pixel: 0.01 * 36 * 1 rounds to 0 and is raised to 1.
      int outlinePx = std::max(1, Mathf::RoundToInt(outlineWidth * gi.pointSize * pixelScale));
      Color c = outline;
      c.a *= (gi.hasColorTag ? gi.color.a : 1.0f) * color.a;
      emit(gi, outlinePx, c);
    }
  }
  mesh.SetTint(tint * face);
  for (const GlyphInfo& gi : info.glyphInfo) {
    Color c = gi.hasColorTag ? Color{gi.color.r, gi.color.g, gi.color.b, gi.color.a * color.a} : color;
    emit(gi, 0, c);
  }
  // Puts back the tint found on entry, so that the face colour does not carry over into later
  // quads.
  mesh.SetTint(tint);
}
