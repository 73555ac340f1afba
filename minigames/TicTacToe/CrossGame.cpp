/*
 * Plays two noughts-and-crosses puzzles: a small position with set winning patterns, and a full
 * game against random replies. The first gathers completed areas, waits in a coroutine and judges
 * them, showing either the player's line or a passing reply; `_waiting` allows one such routine at
 * a time, and `_canMakeTurn` shuts out taps during the reply. The second records marks in
 * `_states`, with `_index` as the mark to set next. A tap there sets a mark, checks for lines and
 * then lets the reply take the same path.
 */
#include "minigames/TicTacToe/CrossGame.h"

#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "engine/data/Template.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/MathExt.h"
#include "foundation/URandom.h"

// ---- CrossGameController ----

GameObject* CrossGameController::At(const std::vector<Ref<GameObject>>& objects, size_t i) {
  // The marker and line lists may be shorter than the areas; a missing object is just not shown.
  return i < objects.size() ? objects[i].get() : nullptr;
}

bool CrossGameController::AreaComplete(size_t i) {
  BaseTrigger* area = i < activeAreas.size() ? activeAreas[i].get() : nullptr;
  return area && area->Complete;
}

void CrossGameController::Start() {
  logic::AddAll(activeAreas, &BaseTrigger::onComplete, this, &CrossGameController::OnTap);
  for (const auto* group : {&playerMarkers, &opponentMarkers, &playerWinLines, &opponentWinLines})
    for (const Ref<GameObject>& o : *group)
      if (GameObject* object = o.get()) object->SetActive(false);
  _canMakeTurn = true;
}

void CrossGameController::OnDestroy() {
  logic::RemoveAll(activeAreas, &BaseTrigger::onComplete, this, &CrossGameController::OnTap);
}

void CrossGameController::OnTap() {
  if (!_canMakeTurn || Complete) return;
  // Marks follow the areas even while a routine waits, so a further tap shows at once though it
  // starts no new routine.
  UpdatePlayerMarkers();
  if (_waiting) return;
  _waiting = true;
  StartRoutine(WaitForResult());
}

void CrossGameController::UpdatePlayerMarkers() {
  for (size_t i = 0; i < activeAreas.size(); ++i)
    if (GameObject* mark = At(playerMarkers, i)) mark->SetActive(AreaComplete(i));
}

int CrossGameController::GetActiveCount() {
  int count = 0;
  for (size_t i = 0; i < activeAreas.size(); ++i) count += AreaComplete(i);
  return count;
}

// Looks at the Tap on the area's object, which may be another component than the area itself.
bool CrossGameController::IsActiveTap() {
  for (const Ref<BaseTrigger>& a : activeAreas)
    if (BaseTrigger* area = a.get())
      if (Tap* tap = area->gameObject()->GetComponent<Tap>(); tap && tap->Complete) return true;
  return false;
}

Routine CrossGameController::WaitForResult() {
  // Either a fixed pause, or a wait until exactly two areas are complete or an area's Tap is.
  // Three complete areas without a completed Tap keep it waiting.
  if (!waitForTwoActives) {
    co_await Seconds{delay};
  } else {
    while (GetActiveCount() != 2 && !IsActiveTap()) co_await NextFrame{};
    for (const Ref<BaseTrigger>& a : activeAreas)
      if (BaseTrigger* area = a.get())
        if (Tap* tap = area->gameObject()->GetComponent<Tap>()) tap->SetEnabled(false);
  }
  if (Judge()) co_return;

  _canMakeTurn = false;
  ShowOpponentReply(true);
  if (waitForTwoActives) logic::LevelRestart();
  co_await Seconds{waitForOpponent};

  // The mark and line to hide are chosen anew from area 2, so this has to run before the areas are
  // reset.
  ShowOpponentReply(false);
  // Only areas that are themselves a Tap are reset.
  for (const Ref<BaseTrigger>& a : activeAreas)
    if (Tap* tap = dynamic_cast<Tap*>(a.get())) tap->Reset();
  UpdatePlayerMarkers();
  if (!waitForTwoActives) {
    _canMakeTurn = true;
    _waiting = false;
  }
}

bool CrossGameController::Judge() {
  if (!AreaComplete(3) || !(AreaComplete(0) || AreaComplete(2))) return false;
  if (GameObject* winLine = At(playerWinLines, AreaComplete(0) ? 0 : 1)) winLine->SetActive(true);
  SetComplete();
  _waiting = false;
  return true;
}

void CrossGameController::ShowOpponentReply(bool value) {
  const bool onArea3 = AreaComplete(2);
  if (GameObject* mark = At(opponentMarkers, onArea3 ? 3 : 2)) mark->SetActive(value);
  if (GameObject* winLine = At(opponentWinLines, onArea3 ? 0 : 1)) winLine->SetActive(value);
}

void CrossGameController::Describe(Fields<CrossGameController> f) {
  BaseTrigger::Describe(f);
  f("activeAreas", &CrossGameController::activeAreas);
  f("playerMarkers", &CrossGameController::playerMarkers);
  f("opponentMarkers", &CrossGameController::opponentMarkers);
  f("playerWinLines", &CrossGameController::playerWinLines);
  f("opponentWinLines", &CrossGameController::opponentWinLines);
  f("delay", &CrossGameController::delay);
  f("waitForOpponent", &CrossGameController::waitForOpponent);
  f("waitForTwoActives", &CrossGameController::waitForTwoActives);
  f("_waiting", &CrossGameController::_waiting);
  f("_canMakeTurn", &CrossGameController::_canMakeTurn);
}

// ---- CrossZeroGameController ----

void CrossZeroGameController::Start() {
  _states.assign(fieldTaps.size(), kEmpty);
  for (const Ref<Tap>& t : fieldTaps)
    if (Tap* cell = t.get()) cell->onComplete.Add(this, &CrossZeroGameController::OnTap);
}

void CrossZeroGameController::OnDestroy() {
  for (const Ref<Tap>& t : fieldTaps)
    if (Tap* cell = t.get()) cell->onComplete.Remove(this, &CrossZeroGameController::OnTap);
}

void CrossZeroGameController::OnTap() {
  for (size_t i = 0; i < fieldTaps.size(); ++i) {
    Tap* cell = fieldTaps[i].get();
    // Cells marked earlier may still be complete; their state tells them from the new one.
    if (!cell || !cell->Complete || _states[i] != kEmpty) continue;
    SetMarkOnFiled(static_cast<int>(i));
    SetAI();
    return;
  }
}

void CrossZeroGameController::SetMarkOnFiled(int fieldIndex) {
  // Recorded even if the cell or its marker is missing, so the rules do not depend on the
  // pictures.
  _states[fieldIndex] = _index;
  Tap* cell = fieldTaps[fieldIndex].get();
  GameObject* marker = _index < static_cast<int>(markers.size()) ? markers[_index].get() : nullptr;
  if (cell && marker) {
    GameObject* mark = Instantiate(marker, cell->transform());
    Transform* t = mark->transform();
    t->SetLocalPosition({});
    // Cancels the cell's scale: a marker of scale 1 in a cell of scale 2 gets 0.5 and keeps its
    // own size. Only x is read, which suits evenly scaled cells.
    t->SetLocalScale(t->localScale() / cell->transform()->localScale().x);
    mark->SetActive(true);
  }
  if (cell) cell->SetEnabled(false);
  // Must come before `_index` switches, because ShowLine colours the line by the mark just set.
  CheckForComplete();
  ++_turnCount;
  _index = 1 - _index;
  // A full board loses, unless the mark that filled it has just made the player's line.
  if (_turnCount >= static_cast<int>(fieldTaps.size()) && !Complete) OnPlayerLose();
}

void CrossZeroGameController::SetAI() {
  const int cells = static_cast<int>(fieldTaps.size());
  if (Complete || _turnCount >= cells) return;
  // Starts at a random cell and walks on, wrapping round, to an empty one: of 9 cells, a draw of 7
  // with 7 and 8 taken and 0 empty gives 0. The check above matters, as on a full board the walk
  // would not end.
  int i = URandom::gameplay().Range(0, cells);
  while (_states[i] != kEmpty) i = (i + 1) % cells;
  SetMarkOnFiled(i);
}

int CrossZeroGameController::LineSum(int first, int step) const {
  int sum = 0;
  for (int k = 0; k < 3; ++k) {
    const int s = _states[first + k * step];
    // A sum of -1 cannot be taken for a win, which is 0 or 3; a full mixed line such as 0, 1, 1
    // gives 2.
    if (s == kEmpty) return -1;
    sum += s;
  }
  return sum;
}

bool CrossZeroGameController::TestLine(int first, int last, int sum) {
  // Stored before the test, since ShowLine, called from IsWin, reads them.
  _firstIdx = first, _lastIdx = last;
  return IsWin(sum);
}

void CrossZeroGameController::CheckForComplete() {
  if (_states.size() < 9) return;
  const auto& s = _states;
  // For r = 1 this tests row 3, 4, 5 and column 1, 4, 7. The first line found ends the search, so
  // a mark that completes two lines reports one.
  for (int r = 0; r < 3; ++r) {
    if (TestLine(3 * r, 3 * r + 2, LineSum(3 * r, 1))) return;
    if (TestLine(r, r + 6, LineSum(r, 3))) return;
  }
  if (TestLine(0, 8, s[0] + s[4] + s[8])) return;
  TestLine(2, 6, s[2] + s[4] + s[6]);
}

bool CrossZeroGameController::IsWin(int cnt) {
  if (cnt == 3) {
    ShowLine();
    OnPlayerLose();
    return true;
  }
  if (cnt == 0) {
    ShowLine();
    SetComplete();
    return true;
  }
  return false;
}

void CrossZeroGameController::ShowLine() {
  GameObject* picture = line.get();
  Tap* first = fieldTaps[_firstIdx].get();
  Tap* last = fieldTaps[_lastIdx].get();
  // Without the picture or an end cell only the drawing is left out; IsWin still settles the game.
  if (!picture || !first || !last) return;
  picture->SetActive(true);
  const Vector3 from = first->transform()->position(), to = last->transform()->position();
  Transform* t = picture->transform();
  t->SetPosition((from + to) * 0.5f);
  t->SetEulerAngles({0, 0, 90 - MathExt::CalculateHorizontalAngle(from, to)});
  if (_index != 1) return;
  // A world sprite, or on the canvas the picture's image.
  if (SpriteRenderer* sprite = picture->GetComponent<SpriteRenderer>())
    sprite->color = enemyLineColor;
  else if (Graphic* image = picture->GetComponent<Graphic>())
    image->color = enemyLineColor;
}

void CrossZeroGameController::OnPlayerLose() { logic::LevelRestart(); }

void CrossZeroGameController::OnPlayerWin() { SetComplete(); }

void CrossZeroGameController::Describe(Fields<CrossZeroGameController> f) {
  BaseTrigger::Describe(f);
  f("fieldTaps", &CrossZeroGameController::fieldTaps);
  f("markers", &CrossZeroGameController::markers);
  f("line", &CrossZeroGameController::line);
  f("enemyLineColor", &CrossZeroGameController::enemyLineColor);
  f("_index", &CrossZeroGameController::_index);
  f("_states", &CrossZeroGameController::_states);
  f("_turnCount", &CrossZeroGameController::_turnCount);
  f("_firstIdx", &CrossZeroGameController::_firstIdx);
  f("_lastIdx", &CrossZeroGameController::_lastIdx);
  f.method("OnPlayerWin", &CrossZeroGameController::OnPlayerWin);
}
