#pragma once
// A level fixture with a game screen whose control panel is built in code as the game scene
// lays it out: every control of the panel, inactive, under "Controls", and the screen
// registered with the window manager so that waiters find it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "components/controls/StandartControls.h"
#include "components/input/TapAndMove.h"
#include "engine/render/TextLabel.h"
#include "screens/GameWindow.h"
#include "screens/WindowManager.h"
#include "tests/support/LevelFixture.h"

/// Handlers that count their calls; a waiter-like owner of panel callbacks.
class CallCounter : public Behaviour {
 public:
  int completes = 0, errors = 0;
  std::vector<int> digits;
  void OnComplete() { ++completes; }
  void OnError() { ++errors; }
  void OnDigit(int digit) { digits.push_back(digit); }
  StandartControls::Callback Complete() { return {this, &CallCounter::OnComplete}; }
  StandartControls::Callback Error() { return {this, &CallCounter::OnError}; }
};

/// Runs its action once, in the next frame's update: for what a frame does in its middle.
class FrameAction : public Behaviour {
 public:
  std::function<void()> action;
  void Update() override {
    if (auto run = std::exchange(action, nullptr)) run();
  }
};

class ControlsFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    manager = GameObject::Create("Managers")->AddComponent<WindowManager>();
    manager->SetEnabled(false);  // its start would send a game without a profile back to the loader
    GameObject* window = GameObject::Create("GameWindow");
    screen = window->AddComponent<GameWindow>();
    manager->windows = {screen};
    controller->gameWindow = screen;
    screen->levelContainer = GameObject::Create("LevelUI", window->transform())->transform();
    panel = Make<StandartControls>("Controls", window->transform(), true);
    screen->standartControls = panel;
    BuildControls(panel->transform());
    WindowManager::Init(manager);  // registers the screen and hides it, as at scene start
    window->SetActive(true);
  }

  template <class T>
  T* Make(const char* name, Transform* parent, bool active = false) {
    GameObject* o = GameObject::Create(name, parent);
    T* c = o->AddComponent<T>();
    o->SetActive(active);
    return c;
  }
  GameObject* Child(const char* name, Transform* parent, bool active = true) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetActive(active);
    return o;
  }

  void BuildControls(Transform* t) {
    GameObject* button = Child("AnswerButton", t, false);
    button->AddComponent<AnswerGridButtonParam>();
    GameObject::Create("Label", button->transform())->AddComponent<TextLabel>();
    panel->answerGrid = Make<AnswerGrid>("AnswerGrid", t);
    panel->answerGrid->buttonTemplate = button;

    Counter* counter = Make<Counter>("Counter", t);
    counter->counterText = GameObject::Create("Value", counter->transform())->AddComponent<TextLabel>();
    GameObject* home = Child("ClearHome", counter->transform());
    home->transform()->SetLocalPosition({-1.7f, -1.1f, 0});
    counter->originalClearButtonPosition = home->transform();
    counter->tapAndMoveClearButton = GameObject::Create("Clear", counter->transform())->AddComponent<TapAndMove>();
    panel->counter = counter;

    panel->inputAnswerField = Make<InputAnswerField>("InputAnswerField", t);
    panel->startButton = Make<StartButton>("StartButton", t);
    panel->pauseButton = Make<StartButton>("PauseButton", t);
    panel->okButton = Make<StartButton>("OkButton", t);
    panel->leftRightJoystick = MakeLeftRight(t);
    panel->crossJoystick = MakeCross("CrossJoystick", t);
    panel->crossDriveJoystick = MakeCross("CrossDriveJoystick", t);
    panel->numberPad = Make<NumberPad>("NumberPad", t);
    panel->numberPadPhone = Make<NumberPad>("NumberPadPhone", t);
    GameObject* fields = Child("Fields1", panel->numberPadPhone->transform());
    GameObject* digits = GameObject::Create("Digits", fields->transform());
    panel->numberPadPhone->numberTextsObjects = {fields};
    panel->numberPadPhone->numberTexts = {digits->AddComponent<TextLabel>()};
  }
  CrossJoystick* MakeCross(const char* name, Transform* t) {
    CrossJoystick* joystick = Make<CrossJoystick>(name, t);
    Transform* j = joystick->transform();
    joystick->leftButton = Child("Left", j);
    joystick->rightButton = Child("Right", j);
    joystick->upButton = Child("Up", j);
    joystick->downButton = Child("Down", j);
    return joystick;
  }
  LeftRightJoystick* MakeLeftRight(Transform* t) {
    LeftRightJoystick* joystick = Make<LeftRightJoystick>("LeftRightJoystick", t);
    Transform* j = joystick->transform();
    joystick->leftButton = Child("Left", j);
    joystick->rightButton = Child("Right", j);
    joystick->jumpButton = Child("Jump", j);
    joystick->fistButton = Child("Fist", j);
    return joystick;
  }

  template <class C>
  static bool Shown(const Ref<C>& control) {
    return control && control->gameObject()->activeSelf();
  }
  /// A component of the level on an inactive object: set its fields, then activate it.
  template <class T>
  T* Waiter(const char* name = "Waiter") {
    GameObject* o = GameObject::Create(name, level->transform());
    o->SetActive(false);
    return o->AddComponent<T>();
  }
  static void Enable(Behaviour* c, bool value = true) { c->gameObject()->SetActive(value); }
  CallCounter* Owner(const char* name = "Owner") { return Object(name)->AddComponent<CallCounter>(); }

  WindowManager* manager = nullptr;
  GameWindow* screen = nullptr;
  StandartControls* panel = nullptr;
};
