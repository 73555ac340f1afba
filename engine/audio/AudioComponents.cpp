/*
 * Registers the audio source component under the name that templates use.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Add<AudioSource>("AudioSource"); }
