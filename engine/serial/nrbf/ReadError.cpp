/*
 * Builds the one-line message for a refusal, leaving out the record or the member where it is
 * empty.
 */
#include "engine/serial/nrbf/ReadError.h"

#include <fmt/core.h>

namespace tf::nrbf {

std::string ReadError::text() const {
  std::string where = record;
  if (!member.empty()) where += where.empty() ? member : ", member " + member;
  return fmt::format("at byte {}{}{}: {}", offset, where.empty() ? "" : " in ", where, problem);
}

}  // namespace tf::nrbf
