/*
 * Hands one registry in turn to the registration function of each mini-game folder included here.
 * A folder takes part through two entries, its include and its call below, and the two lists run
 * in different orders: the includes are alphabetical by folder, the calls are not. No component is
 * named at this level; the class names are given inside the folders' own functions. Control simply
 * runs from the first call to the last, with no condition and no result to check.
 */
#include "minigames/MiniGames.h"

#include "minigames/AntFlower/Registration.h"
#include "minigames/ApplicationQuit/Registration.h"
#include "minigames/Asteroids/Registration.h"
#include "minigames/BallAndGlasses/Registration.h"
#include "minigames/BallonGame/Registration.h"
#include "minigames/Baseball/Registration.h"
#include "minigames/BurgerCatch/Registration.h"
#include "minigames/CardGame/Registration.h"
#include "minigames/ClockGames/Registration.h"
#include "minigames/ColorMultiply/Registration.h"
#include "minigames/ColorSling/Registration.h"
#include "minigames/CowboyGame/Registration.h"
#include "minigames/CrossJoystickBodies/Registration.h"
#include "minigames/DartGame/Registration.h"
#include "minigames/Dice/Registration.h"
#include "minigames/DishBasket/Registration.h"
#include "minigames/DotLine/Registration.h"
#include "minigames/EarthAsteroidGame/Registration.h"
#include "minigames/EggDrop/Registration.h"
#include "minigames/Fighting/Registration.h"
#include "minigames/GestureDraw/Registration.h"
#include "minigames/HandsGame/Registration.h"
#include "minigames/HighNumber/Registration.h"
#include "minigames/InfiniteFlight/Registration.h"
#include "minigames/KnifeFalling/Registration.h"
#include "minigames/Lamps/Registration.h"
#include "minigames/MicroBlow/Registration.h"
#include "minigames/MouseLab/Registration.h"
#include "minigames/MouseTubes/Registration.h"
#include "minigames/PairSwitcher/Registration.h"
#include "minigames/Paparazzi/Registration.h"
#include "minigames/Parking/Registration.h"
#include "minigames/PhoneDial/Registration.h"
#include "minigames/PinBoard/Registration.h"
#include "minigames/Pinball/Registration.h"
#include "minigames/Platformers/Registration.h"
#include "minigames/PuzzleField/Registration.h"
#include "minigames/RoadCrossing/Registration.h"
#include "minigames/Runner/Registration.h"
#include "minigames/SequenceGame/Registration.h"
#include "minigames/Slices/Registration.h"
#include "minigames/Sling/Registration.h"
#include "minigames/SlingShotStory/Registration.h"
#include "minigames/Snowball/Registration.h"
#include "minigames/SoccerBall/Registration.h"
#include "minigames/SquareTap/Registration.h"
#include "minigames/SwipeRings/Registration.h"
#include "minigames/TapGames/Registration.h"
#include "minigames/TextureEraser/Registration.h"
#include "minigames/TicTacToe/Registration.h"
#include "minigames/Tinder/Registration.h"
#include "minigames/ToiletGolf/Registration.h"
#include "minigames/Torch/Registration.h"
#include "minigames/VurureDovaz/Registration.h"
#include "minigames/Waypoint/Registration.h"
#include "minigames/WhackAMole/Registration.h"
#include "minigames/WhackAMoleModified/Registration.h"
#include "minigames/WordType/Registration.h"
#include "minigames/YachtPlaneRace/Registration.h"

// A new game folder needs both an include above and a call here. With the include alone the code
// still compiles, but this function does not enter the folder's components in the registry. The
// registry is only passed on by reference, so its forward declaration is enough and this code does
// not depend on its members.
void RegisterMiniGames(ComponentRegistry& registry) {
  RegisterTicTacToe(registry);
  // One call can enter several components: this one adds two controllers, whose names differ only
  // by the final 1.
  RegisterLampGames(registry);
  RegisterHighNumberGame(registry);
  RegisterWordType(registry);
  RegisterSequenceGames(registry);
  RegisterSquareTap(registry);
  RegisterMouseTubes(registry);
  RegisterColorMultiplyGame(registry);
  RegisterTinderGame(registry);
  RegisterBallAndGlassesGame(registry);
  RegisterPairSwitcherGame(registry);
  RegisterDotLineGames(registry);
  RegisterWaypointGame(registry);
  RegisterTextureEraser(registry);
  RegisterCardGame(registry);
  RegisterSwipeRingGames(registry);
  RegisterSliceGames(registry);
  RegisterDiceGames(registry);
  // The function names do not always repeat the folder name: the folder here is GestureDraw, and
  // `RegisterBurgerGame` below goes with BurgerCatch.
  RegisterGestureGame(registry);
  RegisterPhoneDials(registry);
  RegisterPaparazziGame(registry);
  RegisterRunnerGame(registry);
  RegisterPlatformerGames(registry);
  RegisterEggDropGame(registry);
  RegisterParkingGame(registry);
  RegisterSlingGames(registry);
  RegisterColorSlingGame(registry);
  RegisterCowboyGame(registry);
  RegisterBallonGame(registry);
  RegisterTapGames(registry);
  RegisterSnowball(registry);
  RegisterSoccerBall(registry);
  RegisterWhackAMole(registry);
  RegisterWhackAMoleModified(registry);
  RegisterInfiniteFlight(registry);
  RegisterYachtPlaneRace(registry);
  RegisterDartGame(registry);
  RegisterSlingShotStory(registry);
  RegisterTorchGame(registry);
  RegisterAntFlowerGame(registry);
  RegisterAsteroidGames(registry);
  RegisterRoadCrossing(registry);
  RegisterPuzzleField(registry);
  RegisterPinBoard(registry);
  RegisterBaseballGame(registry);
  RegisterBurgerGame(registry);
  RegisterFightingGame(registry);
  RegisterPinballGame(registry);
  RegisterCrossJoystickBodies(registry);
  // No included folder bears this name, and VurureDovaz is the one folder whose name resembles no
  // call, so a search by folder name does not lead here.
  RegisterRollStacking(registry);
  // Enters the maze's controller and its crossing; a maze uses both, as the controller steers by
  // the crossings it is linked to.
  RegisterMouseLab(registry);
  RegisterDishBasket(registry);
  RegisterEarthAsteroidGame(registry);
  RegisterToiletGolf(registry);
  RegisterApplicationQuitGame(registry);
  RegisterKnifeFallingGame(registry);
  RegisterMicroBlow(registry);
  RegisterClockGames(registry);
  RegisterHandsGame(registry);
}
