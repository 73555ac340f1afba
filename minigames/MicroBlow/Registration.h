#pragma once
class ComponentRegistry;
/// The blow into the microphone.
void RegisterMicroBlow(ComponentRegistry& registry);
