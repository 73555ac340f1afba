#pragma once
// Tic-tac-toe, two ways.
//
// - CrossGameController: an end-game puzzle on an authored position. The player marks cells
//   (active areas, usually `Tap`s); the verdict comes `delay` seconds after the first mark, or in
//   the strict mode (`waitForTwoActives`) as soon as two areas are marked. Area 3 together with
//   area 0 or area 2 wins; anything else shows the opponent's winning reply (on area 3 when area
//   2 is marked, else on area 2) for `waitForOpponent` seconds, then clears the board for another
//   try, or in the strict mode restarts the level.
// - CrossZeroGameController: a whole game on nine `Tap` cells (row-major) against a computer
//   that marks a random free cell right after each player mark (the gameplay stream). The
//   player's line completes the trigger; the computer's line or a full board restarts the level.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Tap;

class CrossGameController : public BaseTrigger {
 public:
  std::vector<Ref<BaseTrigger>> activeAreas;  // 0 and 2 win together with 3; the opponent answers on 3 or 2
  std::vector<Ref<GameObject>> playerMarkers;   // one per active area, same index
  std::vector<Ref<GameObject>> opponentMarkers;   // entries 2 and 3 are used
  std::vector<Ref<GameObject>> playerWinLines;    // 0: with area 0, 1: with area 2
  std::vector<Ref<GameObject>> opponentWinLines;  // 0: the reply on area 3, 1: the reply on area 2
  float delay = 0.1f;            // seconds from the first mark to the verdict (normal mode)
  float waitForOpponent = 1;     // seconds the opponent's reply stays on the board
  bool waitForTwoActives = false;  // strict mode: judge once the move is made; a wrong one restarts
  bool _waiting = false;
  bool _canMakeTurn = false;

  void Start() override;
  void OnDestroy() override;

  void OnTap();
  /// Shows each player mark exactly while its area is complete.
  void UpdatePlayerMarkers();
  int GetActiveCount();
  /// The `Tap` on the object of any active area is complete.
  bool IsActiveTap();

  static void Describe(Fields<CrossGameController> f);

 private:
  Routine WaitForResult();
  /// Wins when the move is right (true); else shows the opponent's reply.
  bool Judge();
  void ShowOpponentReply(bool value);
  static GameObject* At(const std::vector<Ref<GameObject>>& objects, size_t i);
  bool AreaComplete(size_t i);
};

class CrossZeroGameController : public BaseTrigger {
 public:
  std::vector<Ref<Tap>> fieldTaps;          // nine cells, row-major: 0 1 2 / 3 4 5 / 6 7 8
  std::vector<Ref<GameObject>> markers;     // copied into a cell when marked: 0 the player's, 1 the computer's
  Ref<GameObject> line;                     // the winning line, hidden until a line is made
  Color enemyLineColor = Color::white();    // the line's colour when the computer made it
  int _index = 0;                           // whose move: 0 the player, 1 the computer
  std::vector<int> _states;                 // per cell: -10 empty, 0 player, 1 computer
  int _turnCount = 0;
  int _firstIdx = 0;
  int _lastIdx = 0;

  static constexpr int kEmpty = -10;

  void Start() override;
  void OnDestroy() override;

  void OnTap();
  void SetMarkOnFiled(int fieldIndex);
  /// The computer's move: a random cell, or the next free one after it (wrapping).
  void SetAI();
  /// Tests the lines in order; the first that ends the game is drawn.
  void CheckForComplete();
  /// Whether a line's sum ends the game: 3 the computer's line, 0 the player's.
  bool IsWin(int cnt);
  void ShowLine();
  void OnPlayerLose();
  void OnPlayerWin();

  static void Describe(Fields<CrossZeroGameController> f);

 private:
  /// Row or column: the sum of its cells, or -1 when one is empty.
  int LineSum(int first, int step) const;
  bool TestLine(int first, int last, int sum);
};
