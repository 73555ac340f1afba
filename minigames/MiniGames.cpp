#include "minigames/MiniGames.h"

void RegisterMiniGames(ComponentRegistry&) {}
