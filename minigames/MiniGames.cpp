#include "minigames/MiniGames.h"

#include "minigames/Lamps/Registration.h"
#include "minigames/MouseTubes/Registration.h"
#include "minigames/SquareTap/Registration.h"
#include "minigames/TicTacToe/Registration.h"
#include "minigames/WordType/Registration.h"

void RegisterMiniGames(ComponentRegistry& registry) {
  RegisterTicTacToe(registry);
  RegisterLampGames(registry);
  RegisterWordType(registry);
  RegisterSquareTap(registry);
  RegisterMouseTubes(registry);
}
