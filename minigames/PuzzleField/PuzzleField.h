#pragma once
// The puzzle field: a board above a scrolling tray of pieces along the bottom of the screen. The
// player scrolls the tray sideways; pulling a piece up out of the tray hands the finger over to
// that piece, which is then dragged onto the board. The board is a horizontal band: a piece
// that enters it joins the board, a piece that leaves it goes back into the tray, which lays its
// pieces out again in order. The family decides nothing: the level's own triggers (receivers on
// the board) do.
//
// - PuzzleFieldController: the tray's layout and bookkeeping, on the tray (a rect whose pivot is
//   at its right edge; the pieces are its children, anchored at that edge).
// - PuzzleFieldTapAndMove: the tray's own drag, on the same object: it scrolls only sideways, and
//   a vertical pull that leaves the tray hands the finger to the piece under the press.
// - PuzzleTapAndMove: a piece's drag, which can take over a finger that is already down.
// - PuzzleFieldReciver: the board band; it tests only the vertical distance and reports pieces
//   entering and leaving.
// - PuzzleReturnReciver: a Reciver that completes as a pulse and forgets its target.
//
// A piece in the tray ignores pointer hits (the tray takes the press); it finds the piece under
// the press by a 2D physics point query, so every piece carries a trigger collider. A piece handed
// over never sees the release (it goes to the tray, which took the press): it notices in its late
// update that no finger is down any more.

#include <vector>

#include "components/input/TapAndMove.h"
#include "components/receivers/MultyReciver.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Routine.h"

class RectTransform;
class SliderAgent;
class PuzzleFieldReciver;
class PuzzleFieldTapAndMove;

/// The puzzle tray's layout: slots of `puzzleDistance`, the scroll range and the pieces on the
/// board.
class PuzzleFieldController : public Behaviour {
 public:
  Ref<SliderAgent> slider;  // the scroll indicator, travelling with the tray's scroll range
  float puzzleDistance = 0;  // width of one slot, in the tray's layout units
  Ref<PuzzleFieldReciver> fieldReciver;
  float puzzlesY = 0;  // anchored y of the pieces in the tray
  std::vector<Ref<GameObject>> puzzlesOnField;
  Ref<RectTransform> _rectTransform;
  Ref<PuzzleFieldTapAndMove> _tapAndMove;
  std::vector<Ref<RectTransform>> _children;  // the pieces in the tray, left to right

  void Start() override;
  /// Lays the tray out again: its width, its scroll range (never below zero: a tray of three
  /// pieces or fewer does not scroll) and the pieces in their slots, in the order of their x.
  void RecalculateTransforms();
  /// The transform of the first collider at `worldPos`, or none.
  RectTransform* GetChild(Vector2 worldPos);
  void OnPuzzleEnterField(GameObject* piece);
  void OnPuzzleLeaveField(GameObject* piece);
  /// Enables `target` one frame later.
  Routine EnableTapAndMove(Ref<TapAndMove> target);

  static void Describe(Fields<PuzzleFieldController> f);

 private:
  /// Every drag below the tray but its own, by anchored x.
  void CollectChildren();
};

/// The tray's drag: sideways only, within its scroll range; a vertical pull hands over.
class PuzzleFieldTapAndMove : public TapAndMove {
 public:
  Ref<PuzzleFieldController> _controller;
  Ref<GameObject> leftShadow;   // shown while pieces lie beyond the screen's left edge
  Ref<GameObject> rightShadow;  // and its right edge
  Ref<RectTransform> _rectTransform;

  Vector3 DeltaStartPosition() const { return deltaStartPosition; }
  /// Moves the start position (and so the tray's range) by the change of the delta.
  void SetDeltaStartPosition(Vector3 delta);

  void Start() override;
  void LateUpdate() override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  static void Describe(Fields<PuzzleFieldTapAndMove> f);

 private:
  /// The scroll step; false while the finger has not yet passed the threshold sideways.
  bool Scroll();
  void ClampToRange();
  void UpdateShadows();
  /// The conditions under which a pull out of the tray hands the finger to a piece.
  bool IsHandOver(const PointerEventData& eventData) const;
};

/// A piece: a drag that can take a finger already down (handed over by the tray).
class PuzzleTapAndMove : public TapAndMove, public IPointerEnterHandler {
 public:
  bool onEnterActive = false;  // the next pointer enter starts a drag with its finger

  void ActivateOnEnter();
  void DeactivateOnEnter();

  void LateUpdate() override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  /// With onEnterActive: starts the drag with this event's finger (the tray calls it at a hand-over).
  void OnPointerEnter(PointerEventData& eventData) override;

  static void Describe(Fields<PuzzleTapAndMove> f);
};

/// The board: a band that tests only the vertical distance (`radius`, world units).
class PuzzleFieldReciver : public MultyReciverOr {
 public:
  Event<GameObject*> onTargetAcquire;
  Event<GameObject*> onTargetLost;

  void Update() override;
  bool CheckTargetInRange(GameObject& target) override;

  static void Describe(Fields<PuzzleFieldReciver> f) { MultyReciverOr::Describe(f); }
};

/// A receiver that completes as a pulse: it forgets its target and is ready again at once.
class PuzzleReturnReciver : public Reciver {
 public:
  void SetComplete() override;
  static void Describe(Fields<PuzzleReturnReciver> f) { Reciver::Describe(f); }
};
