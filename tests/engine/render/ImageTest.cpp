/*
 * Checks the geometry an Image produces for its plain, sliced and filled types, without drawing
 * anything. MakeImage creates an image of a given size, Mesh asks it for its triangles, and AreaOf
 * boils these down to a total area and a centroid. The tests change the rect or the fill settings
 * on one image and ask for a new mesh each time, so settings carry over from one check to the next
 * unless they are set again.
 */
#include "engine/render/Image.h"

#include "tests/engine/render/RenderFixture.h"

namespace {
class ImageTest : public RenderFixture {
 protected:
  Image* MakeImage(Vector2 size, std::shared_ptr<Sprite> sprite = nullptr) {
    auto* image = Ui("Image", nullptr, {}, size)->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    return image;
  }
  static MeshBuilder Mesh(Image* image) {
    MeshBuilder mesh;
    image->PopulateMesh(mesh, {});
    return mesh;
  }
  struct Area {
    float area = 0;
    Vector2 centroid;
  };
  // Sums the triangles, weighting each one's centre by its area. The absolute value makes winding
  // order irrelevant, and overlapping triangles count twice, so a mesh that covers part of the
  // rect twice comes out too large. An empty mesh has area 0 and skips the division.
  static Area AreaOf(const MeshBuilder& mesh) {
    Area a;
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      Vector2 p0 = v[size_t(idx[i])].position, p1 = v[size_t(idx[i + 1])].position, p2 = v[size_t(idx[i + 2])].position;
      float t = std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x)) * 0.5f;
      a.area += t;
      a.centroid += (p0 + p1 + p2) / 3.0f * t;
    }
    if (a.area > 0) a.centroid /= a.area;
    return a;
  }
};

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsAtItsPixelsPerUnit) {
  auto texture = Texture2D::Create(64, 32);
  Image* image = MakeImage({10, 10}, Sprite::Create(texture));
  // Pulls the anchors apart so that SetNativeSize has to bring them together again; with stretched
  // anchors the size would depend on the parent.
  image->rectTransform()->SetAnchorMax({1, 1});
  image->SetNativeSize();
  EXPECT_TRUE(Near(image->rectTransform()->rect().size(), {64, 32}));
  EXPECT_EQ(image->rectTransform()->anchorMax(), image->rectTransform()->anchorMin());
  // Twice the pixels per unit halves the size: 64 x 32 becomes 32 x 16.
  image->sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, 200);
  image->SetNativeSize();
  EXPECT_TRUE(Near(image->rectTransform()->rect().size(), {32, 16}));
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersUnscaledUntilTheRectIsTooSmall) {
  auto sprite = Sprite::Create(Texture2D::Create(64, 64), {}, {0.5f, 0.5f}, 100, {16, 16, 16, 16});
  Image* image = MakeImage({300, 100}, sprite);
  image->type = ImageType::Sliced;
  // Both sizes leave room for two 16 unit borders on each axis; 40 wide still has 8 left for the
  // middle.
  for (Vector2 size : {Vector2{300, 100}, Vector2{40, 500}}) {
    image->rectTransform()->SetSizeDelta(size);
    MeshBuilder mesh = Mesh(image);
    ASSERT_EQ(mesh.vertices().size(), 36u) << "nine quads";
    // The first quad is the bottom-left corner.
    const auto& v = mesh.vertices();
    EXPECT_NEAR(v[2].position.x - v[0].position.x, 16, 1e-3f);
    EXPECT_NEAR(v[2].position.y - v[0].position.y, 16, 1e-3f);
    EXPECT_NEAR(AreaOf(mesh).area, size.x * size.y, 0.5f);
  }
  // Two borders need 32 units but only 20 are there, so each shrinks to 10. Nothing is left for
  // the edges and the centre, which leaves four corner quads of 4 vertices.
  image->rectTransform()->SetSizeDelta({20, 20});
  MeshBuilder squeezed = Mesh(image);
  EXPECT_NEAR(squeezed.vertices()[2].position.x - squeezed.vertices()[0].position.x, 10, 1e-3f);
  EXPECT_EQ(squeezed.vertices().size(), 16u) << "only the corners are left";
  image->rectTransform()->SetSizeDelta({300, 100});
  image->fillCenter = false;
  // Eight quads, since the centre one is dropped.
  EXPECT_EQ(Mesh(image).vertices().size(), 32u);
}

TEST_F(ImageTest, RadialFillCoversTheFillAmountOfTheRectOnTheRightSide) {
  Image* image = MakeImage({200, 200});
  image->type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 centroidSign;  // which way from the centre the filled part lies (0: centred)
  };
  const Case cases[] = {
      {FillMethod::Radial360, 0, true, 0.25f, {-1, -1}},   // from the bottom, clockwise: bottom left
      {FillMethod::Radial360, 0, false, 0.25f, {1, -1}},
      {FillMethod::Radial360, 2, true, 0.25f, {1, 1}},     // from the top, clockwise: top right
      {FillMethod::Radial360, 1, true, 0.125f, {1, -1}},
      {FillMethod::Radial360, 3, false, 0.5f, {0, -1}},    // from the left, counter-clockwise: the lower half
      {FillMethod::Radial360, 0, true, 1.0f, {0, 0}},
      {FillMethod::Radial180, 0, true, 0.5f, {-1, 0}},     // from the bottom edge: the left half first
      {FillMethod::Radial90, 0, true, 0.5f, {-1, 1}},      // from the bottom-left corner: the upper left
      {FillMethod::Horizontal, 1, true, 0.3f, {1, 0}},     // from the right
      {FillMethod::Vertical, 0, true, 0.6f, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin << " clockwise "
                                    << c.clockwise << " amount " << c.amount);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    Area a = AreaOf(Mesh(image));
    // The rect is 40000 square units, so a quarter fill must cover 10000 whichever way it turns.
    EXPECT_NEAR(a.area, 200 * 200 * c.amount, 1.0f);
    for (int axis = 0; axis < 2; ++axis) {
      // The area alone can't tell one side from the other, so the centroid does. Filling 0.3 from
      // the right, for instance, puts it at x = 100 - 30 = 70 and y = 0.
      if (c.centroidSign[axis] == 0) {
        EXPECT_NEAR(a.centroid[axis], 0, 1.0f);
      } else {
        EXPECT_GT(a.centroid[axis] * c.centroidSign[axis], 5.0f);
      }
    }
  }
  // Tested apart from the table, because an empty mesh has no centroid to check.
  image->fillAmount = 0;
  EXPECT_TRUE(Mesh(image).empty());
}
}  // namespace
