/*
 * Reads single cells of a libpq result as text or as a checked integer, and frees the result at
 * the end.
 */
#include "backend/service/PgResult.h"

#include "backend/service/Store.h"

#include <libpq-fe.h>

#include <charconv>

namespace tf::backend {

// PQclear ignores null, so a moved-from object is destroyed without effect.
PgResult::~PgResult() { PQclear(result_); }

int PgResult::rows() const { return PQntuples(result_); }

std::string PgResult::text(int row, int column) const {
  // SQL NULL becomes an empty string, so callers cannot tell the two apart.
  if (PQgetisnull(result_, row, column)) return {};
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::int64_t PgResult::integer(int row, int column) const {
  const char* value = PQgetvalue(result_, row, column);
  const char* end = value + PQgetlength(result_, row, column);
  std::int64_t out = 0;
  // NULL has zero length and therefore throws too, as does trailing text.
  if (auto [at, ec] = std::from_chars(value, end, out); ec != std::errc() || at != end)
    throw StoreError(std::string("postgresql: not a number: ") + value);
  return out;
}

}  // namespace tf::backend
