#pragma once
// The pieces both whack-a-mole games share in tests: holes in a row three units apart under the
// game's object, each with its mole path from one unit below the hole to one above and a danger
// distance of 2; a draggable mole, a draggable hammer five units below the first hole and a hit
// zone (radius 0.5) on the mole. World units (no canvas), 60 frames a second.

#include <string>

#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "minigames/WhackAMole/WhackAMole.h"
#include "tests/minigames/MiniGameFixture.h"

class WhackAMoleFixture : public MiniGameFixture {
 protected:
  /// The game's object, asleep until Wake, so that fields are set first as a template does.
  GameObject* MakeGame() {
    game = Object("Game");
    game->SetActive(false);
    return game;
  }
  /// Hole `i` of the row, under the game's object.
  template <class Hole>
  Hole* AddHole(int i) {
    GameObject* o = GameObject::Create(("Hole" + std::to_string(i)).c_str(), game->transform());
    o->transform()->SetPosition({3.0f * i, 0, 0});
    Hole* hole = o->AddComponent<Hole>();
    hole->dungerDist = 2;
    hole->top = Child(o, "Top", {3.0f * i, 1, 0});
    hole->bottom = Child(o, "Bottom", {3.0f * i, -1, 0});
    return hole;
  }
  void AddPieces() {
    mole = Object("Mole", {0, -1, 0});
    moleDrag = mole->AddComponent<TapAndMove>();
    hammer = Object("Hammer", {0, -5, 0});
    hammerDrag = hammer->AddComponent<TapAndMove>();
    hit = mole->AddComponent<Reciver>();
    hit->target = hammer;
    hit->radius = 0.5f;
  }
  /// Wires the pieces to `controller` and wakes the game for one frame.
  void Wake(WhackAMoleGameController* controller) {
    controller->beaver = mole->transform();
    controller->tapAndMoveHummer = hammerDrag;
    controller->reciver = hit;
    game->SetActive(true);
    Step();
  }
  static Transform* Child(GameObject* parent, const char* name, Vector3 at) {
    GameObject* o = GameObject::Create(name, parent->transform());
    o->transform()->SetPosition(at);
    return o->transform();
  }

  GameObject *game = nullptr, *mole = nullptr, *hammer = nullptr;
  TapAndMove *moleDrag = nullptr, *hammerDrag = nullptr;
  Reciver* hit = nullptr;
};
