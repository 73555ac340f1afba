/*
 * Runs the settings window and the sliding switch it holds three of. In a switch `state` leads and
 * the knob follows: SwapState flips the state, changes the look and raises onChangeState, and
 * Update moves the knob over the next frames. The window fills the switches from the profile by
 * writing `state` directly, which raises no event, while its handlers write a changed state back
 * and save it. The gesture handlers live from OnEnable to OnDisable; the switch handlers are added
 * in OnWindowShow and removed in OnDisable.
 */
#include "screens/SettingsWindow.h"

#include <cmath>

#include "components/effects/VibrationPulse.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "game/GameLoader.h"
#include "platform/Platform.h"
#include "screens/ScreenSounds.h"
#include "screens/WindowManager.h"
#include "storage/UserDBManager.h"

using Core::Services::LocaleService;

namespace {
std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r\n");
  // Empty or all-blank text ends here: begin would be npos, and substr throws on a start past the
  // end.
  if (begin == std::string::npos) return "";
  // For "  a b \n" begin is 2 and the last kept character is at 4, so 3 characters remain: "a b".
  return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}
}  // namespace

// ---- the switch ----

RectTransform* Switcher::Place() const { return state ? rightTransform.get() : leftTransform.get(); }

void Switcher::OnEnable() {
  // The knob's own width is taken while _size is still unset, before SetExternal can resize the
  // knob; later enablings keep the first width.
  if (_size <= 0)
    if (Image* knob = buttonImage.get()) _size = knob->rectTransform()->rect().width;
  _backgroundImage = gameObject()->GetComponent<Image>();
  if (leftTransform && rightTransform) _distance = (rightTransform->localPosition() - leftTransform->localPosition()).magnitude();
  // Cleared before UpdateButton runs below, so a switch enabled again starts with its own look and
  // place, not with those of an earlier SetExternal.
  externalTransform = nullptr;
  externalImage = nullptr;
  // With notUseDefaultState the state set before enabling survives; otherwise each enabling turns
  // the switch off. The knob is then put straight on its place, without a slide.
  if (!notUseDefaultState) state = false;
  if (RectTransform* knob = buttonTransform.get())
    if (RectTransform* place = Place()) knob->SetLocalPosition(place->localPosition());
  UpdateButton();
}

void Switcher::UpdateButton() {
  Image* knob = buttonImage.get();
  if (!knob) return;
  // An external image overrides the on and off looks and lends the knob its size as well as its
  // sprite.
  if (Image* external = externalImage.get()) {
    knob->sprite = external->sprite;
    knob->rectTransform()->SetSizeDelta(external->rectTransform()->rect().size());
    return;
  }
  if (Image* look = (state ? rightImage : leftImage).get()) knob->sprite = look->sprite;
  // Restores the square own size, which an external look may have replaced.
  knob->rectTransform()->SetSizeDelta({_size, _size});
}

void Switcher::Update() {
  RectTransform* knob = buttonTransform.get();
  if (!knob) return;
  // The farthest the knob may move this frame. At speed 500 and a frame of 0.02 s the step is 10,
  // so a knob 35 units away moves 10, 10 and 10, then lands exactly, as the remaining 5 is within
  // the step.
  const float step = switchSpeed * Time::deltaTime;
  if (RectTransform* external = externalTransform.get()) {
    // The external target is compared in world positions, the switch's own places in local ones.
    // Landing on the target when d is within the step prevents overshoot and keeps a zero d out of
    // the division.
    const Vector3 to = external->position() - knob->position();
    const float d = to.magnitude();
    knob->SetPosition(d <= step || d == 0 ? external->position() : knob->position() + to * (step / d));
  } else if (RectTransform* place = Place()) {
    // A one-time request, used up by the first Update that heads for an own place; it stays
    // pending while an external target is followed.
    if (instantStateChange) {
      instantStateChange = false;
      knob->SetLocalPosition(place->localPosition());
    } else {
      const Vector3 to = place->localPosition() - knob->localPosition();
      const float d = to.magnitude();
      knob->SetLocalPosition(d <= step || d == 0 ? place->localPosition() : knob->localPosition() + to * (step / d));
    }
  }
  // The colour follows the knob's real position, not `state`, so it blends during the slide: with
  // places 80 apart and the knob 20 from the left one, the share is 0.25. Places that coincide
  // give share 0, the left colour.
  if (useColor && leftTransform) {
    _distanceToLeft = (knob->localPosition() - leftTransform->localPosition()).magnitude();
    if (Image* background = _backgroundImage.get())
      background->color = Color::Lerp(leftColor, rightColor, _distance > 0 ? _distanceToLeft / _distance : 0);
  }
}

// Flips the state and look before raising the event, so listeners receive the new state and find
// the switch already showing it. The knob itself is still at the old place and slides in the
// following Updates.
void Switcher::SwapState() {
  state = !state;
  UpdateButton();
  onChangeState.Invoke(state);
  PlayScreenSound(SoundTypes::SwipeWindow);
}

// Null for both gives the knob back its own look and size, and Update then slides it to the place
// of the current state.
void Switcher::SetExternal(RectTransform* rectTransform, Image* image) {
  externalImage = image;
  externalTransform = rectTransform;
  UpdateButton();
}

// Lists the fields set from outside; the measured ones (_size, _distance, _backgroundImage) are
// left out, as OnEnable works them out.
void Switcher::Describe(Fields<Switcher> f) {
  f("leftTransform", &Switcher::leftTransform)("rightTransform", &Switcher::rightTransform);
  f("buttonTransform", &Switcher::buttonTransform)("externalTransform", &Switcher::externalTransform);
  f("leftImage", &Switcher::leftImage)("rightImage", &Switcher::rightImage)("buttonImage", &Switcher::buttonImage);
  f("externalImage", &Switcher::externalImage)("switchSpeed", &Switcher::switchSpeed);
  f("notUseDefaultState", &Switcher::notUseDefaultState)("state", &Switcher::state);
  f("instantStateChange", &Switcher::instantStateChange)("useColor", &Switcher::useColor);
  f("leftColor", &Switcher::leftColor)("rightColor", &Switcher::rightColor);
  f.method("SwapState", &Switcher::SwapState);
}

// ---- the window ----

void SettingsWindow::OnEnable() {
  // A finger already down when the window opens can't swipe it away; the swipe needs a finger-down
  // received while the window is enabled.
  _canSwipe = false;
  Gestures& gestures = Gestures::Get();
  gestures.onFingerDown.Add(this, &SettingsWindow::OnFingerDown);
  gestures.onGesture.Add(this, &SettingsWindow::OnGesture);
  if (GameObject* b = buttonSwitchLanguage.get()) b->SetActive(true);
  if (TextLabel* t = langText.get()) t->SetText(LocaleService::Instance().GetString("set_language"));
}

void SettingsWindow::OnDisable() {
  _canSwipe = false;
  Gestures& gestures = Gestures::Get();
  gestures.onFingerDown.Remove(this, &SettingsWindow::OnFingerDown);
  gestures.onGesture.Remove(this, &SettingsWindow::OnGesture);
  // These were added in OnWindowShow, not OnEnable, but must go here too, or a disabled window
  // would still answer its switches.
  RemoveSwitchHandlers();
}

void SettingsWindow::RemoveSwitchHandlers() {
  if (Switcher* s = musicSwitcher.get()) s->onChangeState.Remove(this, &SettingsWindow::OnChangeMusicSwitcherState);
  if (Switcher* s = soundSwitcher.get()) s->onChangeState.Remove(this, &SettingsWindow::OnChangeSoundSwitcherState);
  if (Switcher* s = vibrationSwitcher.get())
    s->onChangeState.Remove(this, &SettingsWindow::OnChangeVibrationSwitcherState);
}

void SettingsWindow::OnWindowShow(const std::any& showParams) {
  BaseWindow::OnWindowShow(showParams);
  if (GameObject* b = buttonBack.get()) b->SetActive(true);
  // Attached once per opening: a window shown again without a hide in between keeps one each.
  RemoveSwitchHandlers();
  if (Switcher* s = musicSwitcher.get()) s->onChangeState.Add(this, &SettingsWindow::OnChangeMusicSwitcherState);
  if (Switcher* s = soundSwitcher.get()) s->onChangeState.Add(this, &SettingsWindow::OnChangeSoundSwitcherState);
  if (Switcher* s = vibrationSwitcher.get()) s->onChangeState.Add(this, &SettingsWindow::OnChangeVibrationSwitcherState);
  // Without a profile the switches keep the state they have; the handlers are attached all the
  // same and check for the profile themselves.
  if (!UserDBManager::user) return;
  const UserRecord& user = UserDBManager::user->Current();
  const std::pair<Switcher*, bool> states[] = {
      {musicSwitcher.get(), user.isMusic}, {soundSwitcher.get(), user.isSound}, {vibrationSwitcher.get(), user.isVibration}};
  for (auto [s, on] : states)
    if (s) {
      // State is set without SwapState, so no handler runs and nothing is saved or played. The
      // instant flag makes the next Update place the knob at once, and UpdateButton is needed
      // because a direct write leaves the old sprite.
      s->instantStateChange = true;
      s->state = on;
      s->UpdateButton();
    }
}

void SettingsWindow::OnFingerDown(const GestureFinger&) { _canSwipe = true; }

void SettingsWindow::OnGesture(const GestureFingers& fingers) {
  if (!_canSwipe) return;
  GameSettings* settings = GameSettings::Instance();
  const float threshold = static_cast<float>(settings ? settings->deltaSwipeForWindows : 20);
  const Vector2 delta = fingers.ScreenDelta();
  // Only a mainly horizontal move to the right counts. With the fallback threshold of 20, a delta
  // of (30, -25) goes back, while (30, 35), (-30, 0) and (20, 0) do not.
  if (delta.x > threshold && std::fabs(delta.x) > std::fabs(delta.y)) OnButtonBackClicked();
}

void SettingsWindow::OnButtonBackClicked() {
  PlayTap();
  WindowManager::OnBackButtonClicked();
}

void SettingsWindow::OnChangeMusicSwitcherState(bool state) {
  if (!UserDBManager::user) return;
  UserRecord& user = UserDBManager::user->Current();
  user.isMusic = state;
  // The result is ignored: after a failed write the record keeps the new value in memory, so the
  // choice holds for this run and the next save tries it again.
  user.TrySave();
  // The saved flag alone doesn't affect music that is already loaded, so its source is switched
  // here as well.
  if (GameLoader* loader = GameLoader::instance.get())
    if (AudioSource* music = loader->music.get()) music->SetEnabled(state);
}

// Only stores the choice; unlike the music handler it has no source to switch.
void SettingsWindow::OnChangeSoundSwitcherState(bool state) {
  if (!UserDBManager::user) return;
  UserRecord& user = UserDBManager::user->Current();
  user.isSound = state;
  user.TrySave();
}

void SettingsWindow::OnChangeVibrationSwitcherState(bool state) {
  if (!UserDBManager::user) return;
  UserRecord& user = UserDBManager::user->Current();
  user.isVibration = state;
  user.TrySave();
  // Requested after the flag is stored, and for both directions of the switch.
  VibrationPulse();
}

std::string SettingsWindow::NextLanguage(const std::string& current) {
  const auto& languages = LocaleService::SupportedLanguages();
  // In a list of three, index 0 gives the name at 1, and index 2 gives DefaultLanguage, since 3 is
  // past the end.
  for (size_t k = 0; k < languages.size(); ++k)
    if (languages[k].name == current) return k + 1 < languages.size() ? languages[k + 1].name : LocaleService::DefaultLanguage;
  return "";
}

void SettingsWindow::OnButtonSwitchLanguageClicked() {
  LocaleService& locale = LocaleService::Instance();
  const std::string next = NextLanguage(locale.CurrentLanguage());
  // An empty name means the current language isn't in the supported list; language and label then
  // stay as they are.
  if (next.empty()) return;
  locale.SetLanguage(next);
  // Read again after SetLanguage, as the label's own text depends on the language.
  if (TextLabel* t = langText.get()) t->SetText(locale.GetString("set_language"));
}

std::string SettingsWindow::MyEscapeURL(const std::string& url) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a UTF-8 byte above 127 would be negative as a signed char, which is
  // invalid for isalnum and would give a bad index into `hex`.
  for (unsigned char c : url) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      out += static_cast<char>(c);
    } else {
      // The high four bits give the first digit, the low four the second: a space (32) gives 2 and
      // 0, "%20", and a two-byte letter such as é becomes "%C3%A9".
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string SettingsWindow::ContactAddress() {
  GameSettings* settings = GameSettings::Instance();
  const std::string subject = (settings ? settings->emailSubject : "") + " [v." + Platform::Device().AppVersion() +
                              "] device " + Platform::Device().DeviceUniqueIdentifier();
  // Only subject and body are escaped; the address is just trimmed. A '?' inside the subject
  // becomes "%3F", so it can't be taken for the start of the query, where the contact button cuts
  // the text it logs. Missing settings leave address and body empty.
  return "mailto:" + Trim(settings ? settings->emailAddress : "") + "?subject=" + MyEscapeURL(subject) +
         "&body=" + MyEscapeURL(settings ? settings->emailBody : "");
}

void SettingsWindow::OnButtonContactClicked() {
  PlayTap();
  const std::string address = ContactAddress();
  // The subject carries the device id, which stays out of the log.
  Debug::Log("ContactUs " + address.substr(0, address.find('?')));
  Platform::Urls().Open(address);
}

void SettingsWindow::OnButtonPrivacyClicked() {
  PlayTap();
  if (GameSettings* settings = GameSettings::Instance()) Platform::Urls().Open(settings->privacyUrl);
}

void SettingsWindow::OnButtonAgreementClicked() {
  PlayTap();
  if (GameSettings* settings = GameSettings::Instance()) Platform::Urls().Open(settings->agreementUrl);
}

void SettingsWindow::Describe(Fields<SettingsWindow> f) {
  // The base window's entries must be passed on here, or the fields it describes would be missing
  // from this class.
  BaseWindow::Describe(f);
  f("musicSwitcher", &SettingsWindow::musicSwitcher)("soundSwitcher", &SettingsWindow::soundSwitcher);
  f("vibrationSwitcher", &SettingsWindow::vibrationSwitcher)("buttonBack", &SettingsWindow::buttonBack);
  f("buttonSwitchLanguage", &SettingsWindow::buttonSwitchLanguage)("langText", &SettingsWindow::langText);
  f.method("OnButtonBackClicked", &SettingsWindow::OnButtonBackClicked);
  f.method("OnButtonSwitchLanguageClicked", &SettingsWindow::OnButtonSwitchLanguageClicked);
  f.method("OnButtonContactClicked", &SettingsWindow::OnButtonContactClicked);
  f.method("OnButtonPrivacyClicked", &SettingsWindow::OnButtonPrivacyClicked);
  f.method("OnButtonAgreementClicked", &SettingsWindow::OnButtonAgreementClicked);
}
