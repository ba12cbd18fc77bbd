/*
 * Finds parameters, states and clips by exact name through one shared linear search that returns
 * the position of the first match.
 */
#include "engine/animation/AnimatorController.h"

namespace tf {
namespace {
template <class T> int indexByName(const std::vector<T>& v, std::string_view name) {
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].name == name) return static_cast<int>(i);
  // Callers test for a negative result before they index.
  return -1;
}
}  // namespace

int AnimatorController::parameterIndex(std::string_view name) const { return indexByName(parameters, name); }
int AnimatorController::stateIndex(std::string_view name) const { return indexByName(states, name); }
int AnimatorController::clipIndex(std::string_view name) const { return indexByName(clips, name); }

}  // namespace tf
