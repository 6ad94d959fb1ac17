#pragma once

namespace Engine {

// Registers the interface's component types with the prefab registry, so view templates are
// prefabs (fields in engine/ui/README.md): RectTransform, Canvas, CanvasScaler, Image, RawImage,
// Text, WorldText, Mask, ContentSizeFitter, Button, Toggle, Slider, InputField, ScrollRect,
// LoopListView, LoopGridView, LoopListViewItem, Joystick.
void RegisterUiComponents();

} // namespace Engine
