#include "minigames/MiniGames.h"

#include "minigames/BallAndGlasses/Registration.h"
#include "minigames/ColorMultiply/Registration.h"
#include "minigames/HighNumber/Registration.h"
#include "minigames/PairSwitcher/Registration.h"
#include "minigames/SequenceGame/Registration.h"
#include "minigames/Tinder/Registration.h"

void RegisterMiniGames(ComponentRegistry& registry) {
  RegisterHighNumberGame(registry);
  RegisterSequenceGames(registry);
  RegisterColorMultiplyGame(registry);
  RegisterTinderGame(registry);
  RegisterBallAndGlassesGame(registry);
  RegisterPairSwitcherGame(registry);
}
