#pragma once
// One thing for a backend to draw: a mesh (textured when it comes from an image sprite) or a
// line of text, with the keys it is sorted by.
#include "engine/camera/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextAlignment.h"

#include <optional>
#include <string>

namespace tf {

class GameObject;
class Sprite;

enum class DrawSpace { World, Screen };  // world units through the camera, or screen pixels

struct TextDraw {
  std::string text;
  float fontSize = 14;  // pixels
  Color color;
  Rect rect;  // pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  float minFontSize = 0;  // pixels: a text too big for its rect shrinks down to this size; 0 never shrinks
};

struct DrawItem {
  DrawSpace space = DrawSpace::World;
  bool overlay = false;  // after every other item: screen overlay canvases
  int sortingLayer = 0;  // position of the layer in the project settings
  int sortingOrder = 0;
  Mesh mesh;
  const Sprite* texture = nullptr;  // an image sprite to texture the mesh with
  std::optional<TextDraw> text;
  const GameObject* source = nullptr;
};

}  // namespace tf
