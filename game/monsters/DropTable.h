#pragma once
// The drop draw of a killed monster. Each table entry is chance x 1000 + material index. A
// cursor walks the table from entry 0 and is never reset between slots: each slot tries the
// entry at the cursor with a draw of 0 to 100 inclusive, takes it when the draw is at most its
// chance, and moves the cursor on either way, wrapping at the end.
#include <vector>

namespace tf {

class Random;

namespace DropTable {

inline int chance(int entry) { return entry / 1000; }
inline int material(int entry) { return entry % 1000; }
// count material indices; empty when count is 0 or less, or (logged) when the table is empty.
std::vector<int> draw(const std::vector<int>& table, int count, Random& random);

}  // namespace DropTable
}  // namespace tf
