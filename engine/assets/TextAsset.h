#pragma once
#include <string>

namespace tf {

// A text file under assets/: "<path>.json", "<path>.txt", or the path as written.
struct TextAsset {
  std::string text;
};

}  // namespace tf
