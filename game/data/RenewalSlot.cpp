/*
 * Splits a slot's text at the first bar into a whole-number code and a date-time; if either half
 * is unreadable, the default slot is returned.
 */
#include "game/data/RenewalSlot.h"

#include "engine/log/Log.h"

#include <charconv>

namespace tf {

RenewalSlot RenewalSlot::parse(const std::optional<std::string>& text) {
  // An absent text gives the default slot without a log line.
  if (!text) return {};
  const std::string_view s(*text);
  const std::size_t bar = s.find('|');
  int code = -1;
  const auto r = std::from_chars(s.data(), s.data() + (bar == std::string_view::npos ? 0 : bar), code);
  const auto when = bar == std::string_view::npos ? std::nullopt : DateTime::parse(s.substr(bar + 1));
  // The number must end exactly at the bar, so "12x|" with a valid time is refused, not read as
  // 12.
  if (bar == std::string_view::npos || r.ec != std::errc() || r.ptr != s.data() + bar || !when) {
    log::error("renewal slot \"{}\" is not code|date-time; it renews at the first known time", s);
    return {};
  }
  return {code, *when};
}

}  // namespace tf
