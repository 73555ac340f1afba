/*
 * Answers a completed receiver with either a physics push or a scripted roll, depending on the
 * target's picture. The component's enabled state doubles as the roll's running flag:
 * StartRotation switches it on and Update switches it off once the ball is back.
 */
#include "minigames/SoccerBall/SoccerBall.h"

#include "components/receivers/Reciver.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

void SoccerBall::Start() {
  _rigidBody = GetComponent<Rigidbody2D>();
  SetEnabled(false);
  _startPositionX = transform()->position().x;
  for (const Ref<Reciver>& r : recivers)
    if (Reciver* reciver = r.get()) reciver->onComplete.Add(this, [this, r] { OnRecive(r.get()); });
}

void SoccerBall::OnRecive(Reciver* reciver) {
  if (!reciver) return;
  const GameObject* target = reciver->target.get();
  const Image* image = target ? target->GetComponent<Image>() : nullptr;
  // Sprites match by identity, not by content. Without the correctSprite test, an unset one would
  // equal the empty sprite of an Image and count as right.
  if (image && correctSprite && image->sprite == correctSprite) {
    if (Rigidbody2D* body = _rigidBody.get()) body->AddForce({-1000, 0}, ForceMode2D::Force);
    return;
  }
  StartRotation();
}

void SoccerBall::StartRotation() {
  _forwardRotation = true;
  _iterator = 0;
  SetEnabled(true);
}

void SoccerBall::Update() {
  // The phase climbs to 1 and falls back to 0, and both offset and angle follow it. With velocity
  // 200 and angularVelocity 360, a phase of 0.5 means 100 units out and 180 degrees.
  _iterator += _forwardRotation ? Time::deltaTime : -Time::deltaTime;
  if (_iterator > 1) {
    _iterator = 1;
    _forwardRotation = false;
  }
  if (_iterator < 0) {
    _iterator = 0;
    // The writes below still run in this last frame, returning the ball exactly to its start x and
    // to angle 0.
    SetEnabled(false);
  }
  Transform* own = transform();
  const Vector3 at = own->position();
  // x is rebuilt from the recorded start, so rolls do not drift; y is read afresh, which keeps
  // vertical motion made elsewhere.
  own->SetPosition({_startPositionX + _iterator * velocity * CanvasUnitScale(gameObject()), at.y, at.z});
  const Vector3 angles = own->localEulerAngles();
  own->SetLocalEulerAngles({angles.x, angles.y, _iterator * angularVelocity});
}

void SoccerBall::Describe(Fields<SoccerBall> f) {
  f("velocity", &SoccerBall::velocity);
  f("angularVelocity", &SoccerBall::angularVelocity);
  f("recivers", &SoccerBall::recivers);
  f("correctSprite", &SoccerBall::correctSprite);
  f("_iterator", &SoccerBall::_iterator);
  f("_forwardRotation", &SoccerBall::_forwardRotation);
  f("_startPositionX", &SoccerBall::_startPositionX);
  f("_rigidBody", &SoccerBall::_rigidBody);
  f.method("StartRotation", &SoccerBall::StartRotation);
}
