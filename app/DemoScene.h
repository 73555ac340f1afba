#pragma once
// A small scene built in code, shown while the game has no scenes of its own: a sprite, a UI
// panel with an image and two labels (Latin and Japanese), and a sprite on the raised
// "TopGame" layer in front of the panel.
void BuildDemoScene();
