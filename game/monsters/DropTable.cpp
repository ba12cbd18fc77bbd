/*
 * Fills a fixed number of drop slots by walking a table of packed chance and material entries
 * until enough draws succeed.
 */
#include "game/monsters/DropTable.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace tf {

std::vector<int> DropTable::draw(const std::vector<int>& table, int count, Random& random) {
  std::vector<int> out;
  if (count <= 0) return out;
  if (table.empty()) {
    log::error("A monster drops {} materials from an empty drop table; it drops none", count);
    return out;
  }
  out.reserve(static_cast<std::size_t>(count));
  std::size_t cursor = 0;
  while (static_cast<int>(out.size()) < count) {
    const int entry = table[cursor];
    const int b = random.range(0, 101);
    cursor = (cursor + 1) % table.size();
    // Entry 30012 means chance 30 and material 12, taken on draws 0 to 30. Even chance 0 succeeds
    // on a draw of 0.
    if (b <= chance(entry)) out.push_back(material(entry));
  }
  return out;
}

}  // namespace tf
