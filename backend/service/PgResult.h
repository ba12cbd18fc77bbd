#pragma once
// The rows one PostgreSQL statement answered, as text; owns the result.
#include <cstdint>
#include <string>

struct pg_result;

namespace tf::backend {

class PgResult {
 public:
  explicit PgResult(pg_result* result) : result_(result) {}
  ~PgResult();
  PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  PgResult& operator=(PgResult&&) = delete;

  int rows() const;
  std::string text(int row, int column) const;
  std::int64_t integer(int row, int column) const;

 private:
  pg_result* result_;
};

}  // namespace tf::backend
