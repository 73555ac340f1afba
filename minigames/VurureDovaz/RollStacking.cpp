/*
 * Grows the stack as a chain through `_lastObject`: a receiver completion puts a copy at the top
 * piece's fix point, makes that copy the new top and hands it to the receiver for the next round.
 * The final trigger goes through the overridden SetComplete, which places the final object in the
 * same way and then releases the stack's body.
 */
#include "minigames/VurureDovaz/RollStacking.h"

#include "components/receivers/Reciver.h"
#include "engine/core/Random.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace VurureDovaz {

void InfiniteSpawner::Start() {
  // The first new piece needs a fix point, which the start object supplies.
  _lastObject = startObject;
  if (Reciver* r = reciver.get()) r->onComplete.Add(this, &InfiniteSpawner::OnRecive);
  if (BaseTrigger* t = finalTrigger.get()) t->onComplete.Add(this, &InfiniteSpawner::SetComplete);
}

void InfiniteSpawner::OnDestroy() {
  if (Reciver* r = reciver.get()) r->onComplete.Remove(this, &InfiniteSpawner::OnRecive);
  if (BaseTrigger* t = finalTrigger.get()) t->onComplete.Remove(this, &InfiniteSpawner::SetComplete);
}

GameObject* InfiniteSpawner::PutOnTop(GameObject* original) {
  const SpawnRoll* top = _lastObject.get();
  const Transform* point = top ? top->fixPoint.get() : nullptr;
  // Without an original, a top piece or its fix point nothing is stacked, and OnRecive then leaves
  // the receiver as it is.
  if (!original || !point) return nullptr;
  GameObject* copy = Instantiate(original, parent.get());
  // Set in world space after parenting, so a moved or tilted stack does not displace or turn the
  // new piece.
  copy->transform()->SetPosition(point->position());
  copy->transform()->SetRotation(Quaternion::identity());
  copy->SetActive(true);
  return copy;
}

void InfiniteSpawner::OnRecive() {
  if (Complete) return;
  SpawnRoll* original = prefab.get();
  GameObject* piece = PutOnTop(original ? original->gameObject() : nullptr);
  if (!piece) return;
  if (SpriteRenderer* renderer = piece->GetComponent<SpriteRenderer>()) {
    // Relies on the integer range leaving out its upper end, which keeps the index inside the
    // list.
    if (!sprites.empty()) renderer->sprite = sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
    if (!colors.empty()) {
      // Advanced before use: with three colours and a start at 0, the pieces take 1, 2, 0.
      _colorIndex = (_colorIndex + 1) % static_cast<int>(colors.size());
      renderer->color = colors[static_cast<size_t>(_colorIndex)];
    }
  }
  _lastObject = piece->GetComponent<SpawnRoll>();
  if (Reciver* r = reciver.get()) {
    // The target changes before the reset, so the receiver starts its new round on the new piece.
    r->target = piece;
    r->Reset();
  }
}

void InfiniteSpawner::SetComplete() {
  // The final trigger and a direct call may both end the game: stack the final object once.
  if (!ended_) {
    ended_ = true;
    PutOnTop(finalObject.get());
    FloatAway();
  }
  // Stays outside the block above: a repeated call still reaches the base completion.
  BaseTrigger::SetComplete();
}

void InfiniteSpawner::FloatAway() {
  Transform* stack = parent.get();
  Rigidbody2D* body = stack ? stack->GetComponent<Rigidbody2D>() : nullptr;
  if (!body) return;
  // A dynamic body obeys gravity, and the negative scale reverses it, so the stack rises. Without
  // a body the game still completes, but nothing floats.
  body->bodyType = RigidbodyType2D::Dynamic;
  body->gravityScale = -1;
}

void InfiniteSpawner::Describe(Fields<InfiniteSpawner> f) {
  BaseTrigger::Describe(f);
  f("prefab", &InfiniteSpawner::prefab);
  f("reciver", &InfiniteSpawner::reciver);
  f("startObject", &InfiniteSpawner::startObject);
  f("parent", &InfiniteSpawner::parent);
  f("sprites", &InfiniteSpawner::sprites);
  f("colors", &InfiniteSpawner::colors);
  f("finalTrigger", &InfiniteSpawner::finalTrigger);
  f("finalObject", &InfiniteSpawner::finalObject);
  f("_lastObject", &InfiniteSpawner::_lastObject);
  f("_colorIndex", &InfiniteSpawner::_colorIndex);
  f.method("OnRecive", &InfiniteSpawner::OnRecive);
  f.method("SetComplete", &InfiniteSpawner::SetComplete);
}

}  // namespace VurureDovaz
