#pragma once
// The settings window: music, sound and vibration switches kept in the profile, the language
// button that steps through the supported languages, the contact mail, the privacy and agreement
// links, and back (the back button or a quick rightward flick).
//
// - SettingsWindow: the window.
// - Switcher: a two-state switch whose knob slides between its off and on places.

#include <string>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "screens/BaseWindow.h"

class Image;
class RectTransform;
class TextLabel;
struct GestureFinger;
class GestureFingers;

/// A two-state switch with a sliding knob.
class Switcher : public Behaviour {
 public:
  Ref<RectTransform> leftTransform;
  Ref<RectTransform> rightTransform;
  Ref<RectTransform> buttonTransform;
  Ref<RectTransform> externalTransform;
  Ref<Image> leftImage;
  Ref<Image> rightImage;
  Ref<Image> buttonImage;
  Ref<Image> externalImage;
  float switchSpeed = 500;  // local units per second
  bool notUseDefaultState = false;
  bool state = false;  // on = right
  bool instantStateChange = false;
  bool useColor = false;
  Color leftColor = Color::white();
  Color rightColor = Color::white();
  Event<bool> onChangeState;
  float _distance = 0;
  float _distanceToLeft = 0;
  Ref<Image> _backgroundImage;
  float _size = 0;

  void OnEnable() override;
  void Update() override;
  void SwapState();
  void UpdateButton();
  void SetExternal(RectTransform* rectTransform, Image* image);

  static void Describe(Fields<Switcher> f);

 private:
  RectTransform* Place() const;
};

class SettingsWindow : public BaseWindow {
 public:
  Ref<Switcher> musicSwitcher;
  Ref<Switcher> soundSwitcher;
  Ref<Switcher> vibrationSwitcher;
  Ref<GameObject> buttonBack;
  Ref<GameObject> buttonSwitchLanguage;
  Ref<TextLabel> langText;
  bool _canSwipe = false;
  Ref<BaseWindow> _returnBackWindow;  // not used

  void OnEnable() override;
  void OnDisable() override;
  void OnWindowShow(const std::any& showParams) override;

  void OnFingerDown(const GestureFinger& finger);
  void OnGesture(const GestureFingers& fingers);
  void OnButtonBackClicked();
  void OnChangeMusicSwitcherState(bool state);
  void OnChangeSoundSwitcherState(bool state);
  void OnChangeVibrationSwitcherState(bool state);
  void OnButtonSwitchLanguageClicked();
  void OnButtonContactClicked();
  void OnButtonPrivacyClicked();
  void OnButtonAgreementClicked();

  /// The language after `current` in the supported order ("English" after the last); empty when
  /// `current` is not supported.
  static std::string NextLanguage(const std::string& current);
  /// The contact mail's mailto address.
  static std::string ContactAddress();
  /// Percent-encodes `url` for a mail address's query: UTF-8 bytes, a space as "%20".
  static std::string MyEscapeURL(const std::string& url);

  static void Describe(Fields<SettingsWindow> f);

 private:
  void RemoveSwitchHandlers();
};
