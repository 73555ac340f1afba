#pragma once
// A small scene built in code, shown while the game's scenes draw nothing: a sprite, a UI panel
// with an image and two labels (Latin and Japanese), and a sprite on the raised "TopGame" layer
// in front of the panel. It is kept across scene loads and goes once a scene brings a camera.
void BuildDemoScene();
