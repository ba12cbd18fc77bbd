#pragma once
// A daily-hunt or promotion slot of the profile: "<code>|<renewal date-time>". A slot whose
// text cannot be read is due as soon as the player's clock is set (renewed on the next
// visit), never an error; before server time arrives nothing is due.
#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace tf {

struct RenewalSlot {
  int code = -1;
  DateTime renewAt = DateTime::minValue().addTicks(1);

  static RenewalSlot parse(const std::optional<std::string>& text);
  std::string toString() const { return std::to_string(code) + "|" + renewAt.toString(); }
  bool isDue(DateTime now) const { return now >= renewAt; }
};

}  // namespace tf
