#pragma once
// A world with a controller and its current level, a main camera at the origin that shows 19.2
// units of height on the 1080 x 1920 screen (100 pixels a unit, as the game scene), and scripted
// fingers placed in world units.

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"
#include "screens/WindowManager.h"
#include "tests/support/WorldFixture.h"

class LevelFixture : public WorldFixture {
 protected:
  void SetUp() override {
    Input::Reset();
    WindowManager::ResetForTests();
    InputSystem::Get();
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;
    controller = GameObject::Create("Game")->AddComponent<GameController>();
    level = GameObject::Create("Level0001")->AddComponent<BaseLevel>();
    controller->currentLevel = level;
  }
  void TearDown() override {
    Input::Reset();
    WindowManager::ResetForTests();
  }

  /// An object of the level at a world position.
  GameObject* Object(const char* name, Vector3 position = {}) {
    GameObject* o = GameObject::Create(name, level->transform());
    o->transform()->SetPosition(position);
    return o;
  }
  static Vector2 Screen(Vector3 world) { return {540 + world.x * 100, 960 + world.y * 100}; }
  void Down(int finger, Vector3 world) { InputSystem::Get().PointerDown(finger, Screen(world)); }
  void Move(int finger, Vector3 world) { InputSystem::Get().PointerMove(finger, Screen(world)); }
  void Up(int finger) { InputSystem::Get().PointerUp(finger); }
  /// The press a pointer event would deliver: the finger goes down, one frame, then the handler.
  template <class H>
  void Press(H* handler, int finger, Vector3 world) {
    Down(finger, world);
    Step();
    event.pointerId = finger;
    handler->OnPointerDown(event);
  }
  template <class H>
  void Release(H* handler, int finger) {
    Up(finger);
    Step();
    event.pointerId = finger;
    handler->OnPointerUp(event);
  }

  GameController* controller = nullptr;
  BaseLevel* level = nullptr;
  PointerEventData event;
};
