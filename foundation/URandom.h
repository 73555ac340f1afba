#pragma once
// The game's named random streams. `gameplay` serves the random choices of levels, mini-games
// and sounds; `core` the masked numbers and a few layout choices; `weapon`, `visual` and `audio`
// are kept and reseeded with the others but nothing draws from them.
//
// The five streams are created on first use, in the order core, gameplay, weapon, visual,
// audio, each seeded with randomSeed() at that moment. Nothing in the game calls Init; the
// command line's --seed does, to make a run repeat exactly. Main thread only.

#include "engine/core/Math.h"
#include "foundation/MyRandom.h"

class URandom {
 public:
  // Accessors rather than static fields, so that the streams appear on first use.
  static MyRandom& core();
  static MyRandom& gameplay();
  static MyRandom& weapon();
  static MyRandom& visual();
  static MyRandom& audio();

  /// The low 16 bits of the local date-time as a tick count (100 ns since 0001-01-01): 0 to 65535.
  static int randomSeed();

  /// Init(randomSeed()).
  static void Init();
  /// Seeds the engine's Random with `seed`, then core, gameplay, weapon, visual and audio, in
  /// that order, with the same value.
  static void Init(int seed);

  /// A unit direction inside the cone of full angle `coneAngle` degrees around the +z axis turned
  /// by `initialRotation`, at least `excludeRadiusPercents` (0..1) of the cone's radius away from
  /// its axis. Draws from the engine's Random (an angle, then a radius), not from a stream.
  static Vector3 RandomDirectionInUnitCone(float coneAngle, Quaternion initialRotation, float excludeRadiusPercents);
};
