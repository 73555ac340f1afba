#pragma once
// Every component type that templates may name, registered by folder. The app calls this once at
// boot; tests that load templates call it too.
void RegisterAllComponents();
