#pragma once
// A daily-hunt or promotion slot of the profile: "<code>|<renewal date-time>". A slot whose
// text cannot be read is due at once (renewed on the next visit), never an error.
#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace tf {

struct RenewalSlot {
  int code = -1;
  DateTime renewAt = DateTime::minValue();

  static RenewalSlot parse(const std::optional<std::string>& text);
  std::string toString() const { return std::to_string(code) + "|" + renewAt.toString(); }
  bool isDue(DateTime now) const { return now >= renewAt; }
};

}  // namespace tf
