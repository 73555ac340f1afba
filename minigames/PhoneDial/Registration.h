#pragma once
class ComponentRegistry;
/// The rotary dial and the phone keypad number.
void RegisterPhoneDials(ComponentRegistry& registry);
