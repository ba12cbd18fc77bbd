#pragma once
// Reads "<path>.sprite" JSON. Vector shapes:
//   {"shapes": [{"polygon": [[0, 0], [1, 0], [1, 1]], "color": "#884422"},
//               {"center": [0.5, 1.5], "radius": 0.4, "color": [1, 1, 1, 0.5], "segments": 24}]}
// or an image, its size in world units and its pivot as fractions of the size:
//   {"image": "Player/Equip/helmet.png", "size": [0.8, 0.6], "pivot": [0.5, 0]}
#include <memory>
#include <string>

namespace tf {

class Assets;
class Sprite;

class SpriteLoader {
 public:
  // Throws AssetError naming the sprite and the shape at fault.
  static std::shared_ptr<const Sprite> load(Assets& assets, const std::string& path);
};

}  // namespace tf
