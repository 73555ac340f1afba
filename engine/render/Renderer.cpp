/*
 * Turns a renderer's sorting layer name into its draw position.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

// Looked up on each call, so name changes count.
int Renderer::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }
