#pragma once
// Spells `originalWord` with five letter buttons: button i always types letter i, and the level
// places the buttons out of order. The whole word completes the trigger; a wrong word of full
// length is cleared in the same call and counts one error (the game screen's error mark). Each
// of `texts` shows the typed letter of its position, or nothing.

#include <string>
#include <vector>

#include "game/BaseTrigger.h"

class Tap;
class TextLabel;

class WordTypeGameController : public BaseTrigger {
 public:
  std::string originalWord = "GLOVE";  // five letters, one per button
  std::vector<Ref<Tap>> buttons;       // five; button i types letter i
  std::vector<Ref<TextLabel>> texts;   // one per letter position
  std::string _currentWord;            // what has been typed so far

  void Start() override;
  void OnDestroy() override;

  void OnType0() { AddChar(0); }
  void OnType1() { AddChar(1); }
  void OnType2() { AddChar(2); }
  void OnType3() { AddChar(3); }
  void OnType4() { AddChar(4); }
  void AddChar(int index);
  void UpdateText();
  /// The base reset (nothing once the level has ended), then in every case: the typed word is
  /// cleared and one error is counted.
  void Reset() override;

  static void Describe(Fields<WordTypeGameController> f);
};
