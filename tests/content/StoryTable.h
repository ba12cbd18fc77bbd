#pragma once
// OtherItems/tribeHuntProgress: the hunt board's story hunt table, "stage-code-number" per row.
#include "engine/reflect/Reflector.h"

#include <string>
#include <vector>

namespace tf {

struct StoryTable {
  std::vector<std::string> tribeHuntProgress;

  void reflect(Reflector& r) { r.field("tribeHuntProgress", tribeHuntProgress); }
};

}  // namespace tf
