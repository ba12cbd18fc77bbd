#include "game/data/RenewalSlot.h"

#include <charconv>

namespace tf {

RenewalSlot RenewalSlot::parse(const std::optional<std::string>& text) {
  if (!text) return {};
  const std::string_view s(*text);
  const std::size_t bar = s.find('|');
  if (bar == std::string_view::npos) return {};
  int code = -1;
  const auto r = std::from_chars(s.data(), s.data() + bar, code);
  const auto when = DateTime::parse(s.substr(bar + 1));
  if (r.ec != std::errc() || r.ptr != s.data() + bar || !when) return {};
  return {code, *when};
}

}  // namespace tf
