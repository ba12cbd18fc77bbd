#pragma once
// Every catalogue file is {"Monsters": [records...]}; FromJson returns the records.
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

class JsonHelper {
 public:
  // Catalogues ship with the game: broken text is a programming error (AssetError).
  template <class T> static std::vector<T> FromJson(std::string_view text) {
    std::vector<T> items;
    std::string error;
    if (!JsonRecord::read(
            text, [&items](Reflector& r) { r.records("Monsters", items); }, error))
      throw AssetError("catalogue: " + error);
    return items;
  }
};

}  // namespace tf
