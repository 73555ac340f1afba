/*
 * Deals, turns and judges the two window puzzles, one on colours and one on numbers, with the same
 * flow. Start subscribes to the four triggers and deals a board from a pool; a completed swipe is
 * then traced to its window cell, RotateRing turns a ring of `_colors`, and UpdateColors shows the
 * window and tests it. The helpers in the unnamed namespace serve both controllers as templates,
 * so both classes must keep the same names for their triggers and for OnSwipe.
 */
#include "minigames/SwipeRings/SwipeRingGames.h"

#include <array>
#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "foundation/URandom.h"

namespace {
constexpr int kColumns = 8;
constexpr int kRounds = 4;

// The two window columns have 6 rows, the six others 2: 2 * 6 + 6 * 2 = 24 cells, just as many as
// the 6 * 4 values in the pool.
int RowsOf(int column) { return column < 2 ? 6 : 2; }

template <class T>
T Draw(std::vector<T>& pool) {
  const int index = URandom::gameplay().Range(0, static_cast<int>(pool.size()));
  // Copied out before the erase, which moves the later values down over this place.
  const T value = pool[index];
  pool.erase(pool.begin() + index);
  return value;
}

template <class T>
std::vector<T> Pool(const std::array<T, 6>& values) {
  std::vector<T> pool;
  for (int round = 0; round < kRounds; ++round) pool.insert(pool.end(), values.begin(), values.end());
  return pool;
}

/// The window cell that was swiped: the first complete of top-right, bottom-left and
/// bottom-right, else top-left; with the direction that cell's trigger recorded.
template <class C>
RingSwipe SwipedCell(const C& game) {
  const auto complete = [](const Ref<SwipeTrigger>& t) { return t && t->Complete; };
  const Ref<SwipeTrigger>* trigger = &game.topLeftSwipeTrigger;
  RingSwipe swipe;
  if (complete(game.topRightSwipeTrigger)) {
    trigger = &game.topRightSwipeTrigger;
    swipe.column = 1;
  } else if (complete(game.bottomLeftSwipeTrigger)) {
    trigger = &game.bottomLeftSwipeTrigger;
    swipe.row = 1;
  } else if (complete(game.bottomRightSwipeTrigger)) {
    trigger = &game.bottomRightSwipeTrigger;
    swipe.column = 1;
    swipe.row = 1;
  }
  // Without a trigger the direction stays All, for which RotateRing moves nothing.
  if (const SwipeTrigger* t = trigger->get()) swipe.direction = t->realSwipeDirection;
  return swipe;
}

// Adding and removing share one walk, so what Start subscribes OnDestroy takes off again;
// unassigned triggers are skipped.
template <class C>
void Subscribe(C* game, bool add) {
  for (const Ref<SwipeTrigger>* t : {&game->topLeftSwipeTrigger, &game->topRightSwipeTrigger,
                                     &game->bottomLeftSwipeTrigger, &game->bottomRightSwipeTrigger})
    if (SwipeTrigger* swipe = t->get()) {
      if (add)
        swipe->onComplete.Add(game, &C::OnSwipe);
      else
        swipe->onComplete.Remove(game, &C::OnSwipe);
    }
}

// Compares the squared distance over all four channels, so colours less than 0.00001 apart count
// as equal. A green of 0.9215 against 235 / 255 (about 0.92157) is some 0.00007 off and does not
// match.
bool NearlyEqual(const Color& a, const Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

template <class C>
void DescribeSwipes(Fields<C>& f) {
  f("topLeftSwipeTrigger", &C::topLeftSwipeTrigger);
  f("topRightSwipeTrigger", &C::topRightSwipeTrigger);
  f("bottomLeftSwipeTrigger", &C::bottomLeftSwipeTrigger);
  f("bottomRightSwipeTrigger", &C::bottomRightSwipeTrigger);
}
}  // namespace

// ---- ColorSwipeGameController ----

void ColorSwipeGameController::Start() {
  Subscribe(this, true);
  Generate();
}

void ColorSwipeGameController::OnDestroy() { Subscribe(this, false); }

void ColorSwipeGameController::Generate() {
  // Filled anew for each deal, since dealing draws all 24 values and leaves the pool empty.
  _colorList = Pool<Color>({Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1},
                            Color{1, 235 / 255.0f, 4 / 255.0f, 1}, Color{0, 1, 1, 1}, Color{1, 0, 1, 1}});
  _colors.assign(kColumns, {});
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < RowsOf(c); ++r) _colors[c].push_back(GetColor());
  UpdateColors();
}

Color ColorSwipeGameController::GetColor() { return Draw(_colorList); }

void ColorSwipeGameController::UpdateColors() {
  if (_colors.size() != kColumns) return;
  int matching = 0;
  for (int cell = 0; cell < 4; ++cell) {
    // Cells run along the top row first: cell 1 is column 1, row 0, and cell 2 is column 0, row 1.
    const Color shown = _colors[cell % 2][cell / 2];
    Color read = shown;
    if (cell < static_cast<int>(images.size()))
      if (Image* image = images[cell].get()) {
        image->color = shown;
        // The test uses the colour as the image holds it; a cell without an image is judged by the
        // board's colour and still counts towards the four.
        read = image->color;
      }
    if (NearlyEqual(read, targetColor)) ++matching;
  }
  if (matching == 4) SetComplete();
}

void ColorSwipeGameController::OnSwipe() {
  // An undealt board is left alone because RotateRing indexes it unchecked.
  if (Complete || _colors.size() != kColumns) return;
  RotateRing(_colors, SwipedCell(*this));
  UpdateColors();
}

void ColorSwipeGameController::Describe(Fields<ColorSwipeGameController> f) {
  BaseTrigger::Describe(f);
  DescribeSwipes(f);
  f("images", &ColorSwipeGameController::images);
  f("targetColor", &ColorSwipeGameController::targetColor);
  f("_colors", &ColorSwipeGameController::_colors);
  f("_colorList", &ColorSwipeGameController::_colorList);
}

// ---- NumberSwipeGameController ----

void NumberSwipeGameController::Start() {
  Subscribe(this, true);
  Generate();
}

void NumberSwipeGameController::OnDestroy() { Subscribe(this, false); }

int NumberSwipeGameController::WindowSum() const {
  int sum = 0;
  for (int cell = 0; cell < 4; ++cell) sum += _colors[cell % 2][cell / 2];
  return sum;
}

void NumberSwipeGameController::Generate() {
  // Four numbers add up to between 4 and 24, so a target outside that range accepts the first
  // deal. Otherwise a window such as 6, 5, 4, 3 for target 18 is thrown away and the whole board
  // dealt again.
  do {
    _colorList = Pool<int>({1, 2, 3, 4, 5, 6});
    _colors.assign(kColumns, {});
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < RowsOf(c); ++r) _colors[c].push_back(GetColor());
  } while (WindowSum() == targetColor);
  UpdateColors();
}

int NumberSwipeGameController::GetColor() { return Draw(_colorList); }

void NumberSwipeGameController::UpdateColors() {
  if (_colors.size() != kColumns) return;
  for (int cell = 0; cell < 4 && cell < static_cast<int>(texts.size()); ++cell)
    if (TextLabel* label = texts[cell].get()) label->SetText(fmt::format("{}", _colors[cell % 2][cell / 2]));
  if (WindowSum() == targetColor) SetComplete();
}

void NumberSwipeGameController::OnSwipe() {
  if (Complete || _colors.size() != kColumns) return;
  RotateRing(_colors, SwipedCell(*this));
  UpdateColors();
}

void NumberSwipeGameController::Describe(Fields<NumberSwipeGameController> f) {
  BaseTrigger::Describe(f);
  DescribeSwipes(f);
  f("texts", &NumberSwipeGameController::texts);
  f("targetColor", &NumberSwipeGameController::targetColor);
  f("_colors", &NumberSwipeGameController::_colors);
  f("_colorList", &NumberSwipeGameController::_colorList);
}
