/*
 * Steps a single burger per frame through two states, falling and captured. Update makes a burger
 * whenever none is in play and moves it; BurgerCollider switches it to captured through
 * SetCapturePoint, and the next Update draws it in from there. _currentBurger links the two: both
 * ways of removing a burger clear it, which lets the next Update spawn again.
 */
#include "minigames/BurgerCatch/BurgerGame.h"

#include "components/motion/Alignment.h"
#include "components/switches/Changer.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "foundation/URandom.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
// Closer than this to the capture point the burger has arrived.
constexpr float kArrival = 0.1f;
}  // namespace

void BurgerGameController::Start() {
  if (GameObject* model = burgerPrefab.get()) model->SetActive(false);
  if (GameController* game = GameController::instance.get()) _baseLevel = game->currentLevel;
}

void BurgerGameController::Update() {
  // A completed or restarting level freezes the burger where it is. If Start found no level, the
  // game runs without this stop.
  if (BaseLevel* level = _baseLevel.get(); level && (level->complete || level->restarting)) return;
  if (!_currentBurger) CreateBurger();
  GameObject* burger = _currentBurger.get();
  if (!burger) return;
  Transform* t = burger->transform();
  const float step = burgerFallSpeed * Time::deltaTime;
  if (_captured) {
    t->SetPosition(Vector3::MoveTowards(t->position(), _capturePoint, step));
    const float d = Vector3::Distance(t->position(), _capturePoint);
    // Has to come before the division below. The burger only gets closer, so a d above kArrival
    // means _dist was above it too and cannot be zero.
    if (d <= kArrival) {
      if (auto* changer = dynamic_cast<Changer*>(_activate.get())) changer->OnComplete();
      Object::Destroy(burger);
      _currentBurger = nullptr;
      return;
    }
    // Caught 4 units away and now 1 unit away, the burger gets a scale of 0.25.
    const float s = d / _dist;
    t->SetLocalScale({s, s, s});
  } else {
    t->Translate(Vector3{0, -step, 0});
  }
  // Tested for a captured burger too, so a capture point should lie above this line for the burger
  // to arrive and fire its Changer.
  if (Transform* bottom = bottomPoint.get(); bottom && t->position().y <= bottom->position().y) {
    Object::Destroy(burger);
    _currentBurger = nullptr;
  }
}

void BurgerGameController::CreateBurger() {
  GameObject* model = burgerPrefab.get();
  if (!model || spawnPoints.empty()) return;
  Transform* spawn = spawnPoints[URandom::gameplay().Range(0, static_cast<int>(spawnPoints.size()))].get();
  // Made a child of the controller because BurgerCollider finds the controller by searching its
  // parents.
  GameObject* burger = Instantiate(model, transform());
  if (spawn) burger->transform()->SetPosition(spawn->position());
  burger->SetActive(true);
  _currentBurger = burger;
  _captured = false;
}

void BurgerGameController::SetCapturePoint(Vector3 capturePoint, BaseTrigger* activate) {
  GameObject* burger = _currentBurger.get();
  if (!burger) return;
  _captured = true;
  _capturePoint = capturePoint;
  _activate = activate;
  // Measured anew at each contact, so the scale d / _dist starts from 1 again.
  _dist = Vector3::Distance(burger->transform()->position(), capturePoint);
}

void BurgerGameController::Describe(Fields<BurgerGameController> f) {
  f("spawnPoints", &BurgerGameController::spawnPoints)("burgerPrefab", &BurgerGameController::burgerPrefab);
  f("burgerFallSpeed", &BurgerGameController::burgerFallSpeed)("bottomPoint", &BurgerGameController::bottomPoint);
  f("_currentBurger", &BurgerGameController::_currentBurger)("_captured", &BurgerGameController::_captured);
  f("_baseLevel", &BurgerGameController::_baseLevel)("_capturePoint", &BurgerGameController::_capturePoint);
  f("_dist", &BurgerGameController::_dist)("_activate", &BurgerGameController::_activate);
  f.method("CreateBurger", &BurgerGameController::CreateBurger);
}

void BurgerCollider::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  auto* align = other->GetComponent<AlignObject>();
  if (!align) return;
  // A catcher without a Changer has nothing to fire: its contact is ignored.
  auto* changer = align->GetComponentInParent<Changer>(true);
  auto* game = GetComponentInParent<BurgerGameController>(true);
  Transform* capture = align->fromTransform.get();
  if (!changer || !game || !capture) return;
  game->SetCapturePoint(capture->position(), changer);
}
