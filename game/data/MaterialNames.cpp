/*
 * Finds a material's name by index in a table that holds one language at a time. name() turns a
 * language outside 1 to 4 into 1, reloads the table if another language is held, then indexes it.
 * A reload replaces the strings, so a reference returned earlier must not be kept across a change
 * of language.
 */
#include "game/data/MaterialNames.h"

#include "engine/log/Log.h"
#include "game/data/Catalogue.h"
#include "game/data/MaterialInfo.h"

#include <filesystem>

namespace tf {
namespace {
// name() returns a reference, so the empty answer must be an object that outlives the call.
const std::string kNone;
}

void MaterialNames::load(Assets& assets, int language) {
  // Set before the file is looked for, so that a missing file is not searched for again at each
  // lookup in the same language.
  language_ = language;
  names_.clear();
  const std::string path = "OtherItems/MaterialInfo" + std::to_string(language);
  if (!std::filesystem::exists(assets.root() / (path + ".json"))) {
    log::error("no material names \"{}\"", path);
    return;
  }
  for (const MaterialInfo& m : Catalogue::load<MaterialInfo>(assets, path)) {
    if (m.Index < 0 || m.Index > 10000) {
      log::error("\"{}\": material index {} is out of range", path, m.Index);
      continue;
    }
    // Records may come in any order and leave gaps: index 7 in an empty table makes eight entries,
    // the unfilled ones empty.
    if (static_cast<std::size_t>(m.Index) >= names_.size()) names_.resize(static_cast<std::size_t>(m.Index) + 1);
    names_[static_cast<std::size_t>(m.Index)] = m.Name;
  }
}

const std::string& MaterialNames::name(Assets& assets, int language, int index) {
  if (language < 1 || language > 4) language = 1;
  if (language != language_) load(assets, language);
  if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) {
    log::error("no name for material {} in language {}", index, language);
    return kNone;
  }
  return names_[static_cast<std::size_t>(index)];
}

}  // namespace tf
