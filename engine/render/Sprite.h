#pragma once
// A sprite asset: either vector shapes (polygons and circles with colours, already cut into
// triangles) or an image file drawn on a quad. Either way the renderers see one mesh in
// sprite units around the object's origin; an image sprite also names its file.
#include "engine/camera/Rect.h"
#include "engine/render/Mesh.h"

#include <string>

namespace tf {

class Sprite {
 public:
  Sprite(std::string name, Mesh mesh, std::string image);

  const std::string& name() const { return name_; }
  const Mesh& mesh() const { return mesh_; }
  const std::string& image() const { return image_; }  // empty for vector shapes
  bool isImage() const { return !image_.empty(); }
  const Rect& bounds() const { return bounds_; }

 private:
  std::string name_;
  Mesh mesh_;
  std::string image_;
  Rect bounds_;
};

}  // namespace tf
