/*
 * Translates SDL window events into InputSystem calls and a few device actions. Handle dispatches
 * one event at a time, using ToScreen for positions and FromSdl for keys; UpdateSensors reads held
 * keys instead and belongs after the frame's events have been polled. A mouse drag is stateful:
 * the press fixes whether there is a mirrored finger and the centre it mirrors about, and both
 * hold until the release.
 */
#include "app/DesktopInput.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace {
// Letters, digits and function keys are mapped by offset, so SDLK_c becomes KeyCode::A + 2. This
// needs KeyCode to keep A to Z, Alpha0 to Alpha9 and F1 to F12 as unbroken runs in that order.
// Keys without a mapping give nullopt.
std::optional<KeyCode> FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return std::nullopt;
  }
}
}  // namespace

// Window positions count down from the top left and may be coarser than drawable pixels. With a
// 540x960 window, a 1080x1920 drawable and a zero origin, (100, 60) becomes (200, 1800). A window
// side of zero uses scale 1 to avoid dividing by zero. The result is not clamped, so points on the
// letterbox bars fall outside the screen.
Vector2 DesktopInput::ToScreen(float x, float y, Vector2Int window, Vector2Int drawable) const {
  float sx = window.x > 0 ? float(drawable.x) / float(window.x) : 1.0f;
  float sy = window.y > 0 ? float(drawable.y) / float(window.y) : 1.0f;
  // The game's screen is the letterboxed part of the window.
  return Vector2{x * sx, (float(window.y) - y) * sy} - Vector2{float(Screen::origin.x), float(Screen::origin.y)};
}

bool DesktopInput::Handle(const SDL_Event& e, Vector2Int window, Vector2Int drawable) {
  const Vector2Int screen{Screen::width, Screen::height};
  InputSystem& input = InputSystem::Get();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; they are dropped here
      // because the finger events below already carry them.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return false;
      {
        Vector2 p = ToScreen(float(e.button.x), float(e.button.y), window, drawable);
        mouseDown_ = true;
        input.PointerDown(0, p);
        // Ctrl is read only at the press, so pressing or letting go of it during a drag neither
        // adds nor strands the second finger.
        mirrored_ = (SDL_GetModState() & KMOD_CTRL) != 0;
        centre_ = {screen.x * 0.5f, screen.y * 0.5f};
        // Point reflection about the centre: on a 1080x1920 screen, (300, 800) puts finger 1 at
        // (780, 1120).
        if (mirrored_) input.PointerDown(1, centre_ * 2.0f - p);
      }
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      {
        Vector2 p = ToScreen(float(e.motion.x), float(e.motion.y), window, drawable);
        if (!mouseDown_) {
          input.SetMouseHover(p);
          return true;
        }
        input.PointerMove(0, p);
        if (mirrored_) input.PointerMove(1, centre_ * 2.0f - p);
      }
      return true;
    case SDL_MOUSEBUTTONUP:
      // A release with no recorded press is ignored, so PointerUp is not sent for a finger that
      // never went down.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      mouseDown_ = false;
      input.PointerUp(0);
      if (mirrored_) input.PointerUp(1);
      mirrored_ = false;
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Starting at 10 keeps touch fingers clear of the mouse's 0 and 1; SDL finger id 1003
      // becomes 13.
      int id = 10 + static_cast<int>(e.tfinger.fingerId % 1000);
      // SDL gives finger positions as fractions of the window, so they are scaled to window units
      // before ToScreen.
      Vector2 p = ToScreen(e.tfinger.x * float(window.x), e.tfinger.y * float(window.y), window, drawable);
      if (e.type == SDL_FINGERDOWN) input.PointerDown(id, p);
      if (e.type == SDL_FINGERMOTION) input.PointerMove(id, p);
      if (e.type == SDL_FINGERUP) input.PointerUp(id);
      return true;
    }
    case SDL_TEXTINPUT:
      input.Text(e.text.text);
      return true;
    case SDL_TEXTEDITING:
      input.Composition(e.edit.text);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      if (auto key = FromSdl(e.key.keysym.sym)) {
        // A held key repeats as a fresh press while a text field takes text (Backspace, arrows).
        if (down && e.key.repeat && SDL_IsTextInputActive()) input.Key(*key, false);
        input.Key(*key, down);
      }
      // While a text field takes text the letters are text, not the device's stand-in keys.
      if (down && !e.key.repeat && !SDL_IsTextInputActive()) {
        // Key repeats do not get here, so holding C or P toggles once. The key has already gone to
        // the game as an ordinary key above.
        switch (e.key.keysym.sym) {
          case SDLK_EQUALS: device_.StepVolume(1); break;
          case SDLK_MINUS: device_.StepVolume(-1); break;
          case SDLK_RIGHTBRACKET: device_.StepBrightness(25); break;
          case SDLK_LEFTBRACKET: device_.StepBrightness(-25); break;
          case SDLK_c: device_.ToggleCharger(); break;
          case SDLK_p:
            paused_ = !paused_;
            world_.SetApplicationPaused(paused_);
            break;
          default: break;
        }
      }
      return true;
    }
    default: return false;
  }
}

void DesktopInput::UpdateSensors() {
  if (SDL_IsTextInputActive()) {  // typing "s" shakes nothing
    // Resting gravity is written rather than nothing, so a tilt held when the field took focus
    // does not stick.
    InputSystem::Get().SetAcceleration({0, 0, -1});
    return;
  }
  // Indexed by scancode, the physical key position, unlike the keycodes used in Handle.
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // Flat on the table reads (0, 0, -1); arrows tilt it by 30 degrees; S shakes it hard.
  Vector3 g{0, 0, -1};
  const float tilt = 0.5f;
  // Opposite arrows cancel out, and two neighbouring ones combine into a diagonal tilt.
  if (keys[SDL_SCANCODE_LEFT]) g.x -= tilt;
  if (keys[SDL_SCANCODE_RIGHT]) g.x += tilt;
  if (keys[SDL_SCANCODE_UP]) g.y += tilt;
  if (keys[SDL_SCANCODE_DOWN]) g.y -= tilt;
  // A sideways swing of up to 2.5 either way, at 40 radians a second or about six swings a second,
  // added on top of any tilt.
  if (keys[SDL_SCANCODE_S]) g += Vector3{2.5f * std::sin(Time::realtimeSinceStartup * 40.0f), 0, 0};
  InputSystem::Get().SetAcceleration(g);
}
