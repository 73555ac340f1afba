#pragma once
// A scratch card: one finger rubs a picture away. The pixels of `mainSprite`'s whole texture are
// copied into a texture of the eraser's own (a custom render texture initialised from that
// picture), shown on `image`; while the followed finger is on a 2D collider, every pixel within
// `radius` texture pixels of it turns transparent. The collider's world bounds map onto the whole
// texture. The disc takes `radius` pixels left of and below the finger but `radius` - 1 right of
// and above it (its box excludes its upper ends) and is clipped at the texture's border. The
// eraser completes nothing: what lies under the picture, and the level's own triggers, make the
// puzzle. Once the level is won or restarting, presses and moves erase nothing.

#include <memory>
#include <vector>

#include "engine/render/CustomRenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/BaseControl.h"

class BaseLevel;
class Collider2D;
class RawImage;

class TextureEraser : public BaseControl,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
 public:
  Ref<RawImage> image;                 // shows the erasable texture
  std::shared_ptr<Sprite> mainSprite;  // the picture to erase; its whole texture is copied
  int radius = 10;                     // texture pixels
  Ref<BaseLevel> _baseLevel;
  std::shared_ptr<CustomRenderTexture> _texture;  // the erasable picture, the size of mainSprite's texture
  std::vector<Color32> _colors;                   // its pixels, rows from the bottom
  Color32 _zeroAlpha{0, 0, 0, 0};                 // written into erased pixels

  void Start() override;
  void Update() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void ClearState();

  void InitTexture();
  /// Erases the disc under the world point `hit` of `collider`, then uploads the whole texture.
  void UpdateTexture(const Collider2D& collider, Vector2 hit);

  static void Describe(Fields<TextureEraser> f);

 private:
  bool LevelEnded() const;
  void Follow(PointerEventData& eventData);
  void Forget(const PointerEventData& eventData);
};
