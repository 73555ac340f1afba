#pragma once
class ComponentRegistry;
/// The slingshot story: the pouch, the items and the story.
void RegisterSlingShotStory(ComponentRegistry& registry);
