/*
 * Binds each receiver component type to a string key in the registry it is given; it keeps no
 * state, and each key repeats the type's name exactly, odd spellings included.
 */
#include "components/receivers/Registration.h"

#include "components/receivers/MultyReciver.h"
#include "components/receivers/Reciver.h"
#include "engine/data/ComponentRegistry.h"

void RegisterReceivers(ComponentRegistry& registry) {
  registry.Add<Reciver>("Reciver");
  registry.Add<TapAndMoveReciver>("TapAndMoveReciver");
  registry.Add<RectReciver>("RectReciver");
  registry.Add<UnReciver>("UnReciver");
  registry.Add<MultyReciver>("MultyReciver");
  registry.Add<MultyReciverOr>("MultyReciverOr");
  registry.Add<MultyReciverOrTapAndMove>("MultyReciverOrTapAndMove");
  registry.Add<ReciverGroup>("ReciverGroup");
}
