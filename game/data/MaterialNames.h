#pragma once
// Materials' names in the player's language, read from "OtherItems/MaterialInfo" followed by
// the language index when first asked in that language. A set of assets without the file, or
// an index it lacks, gives an empty name with a logged error: a reward is still shown by its
// icon and count.
#include <string>
#include <vector>

namespace tf {

class Assets;

class MaterialNames {
 public:
  const std::string& name(Assets& assets, int language, int index);

 private:
  void load(Assets& assets, int language);

  int language_ = 0;  // of the names held; 0 before the first load
  std::vector<std::string> names_;
};

}  // namespace tf
