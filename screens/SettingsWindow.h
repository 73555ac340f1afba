#pragma once
// The settings window (music, sound, vibration, language, contact); its content comes with the
// settings screen. The game screen's settings button shows it.

#include "screens/BaseWindow.h"

class SettingsWindow : public BaseWindow {};
