#pragma once
// Text that came from outside (a peer's prefab path, a lobby name) goes into the log escaped,
// so that it cannot forge lines, move the terminal's cursor or hide behind direction marks.
#include <cstddef>
#include <string>
#include <string_view>

namespace tf::log {

// Printable ASCII and well-formed UTF-8 letters stay; a backslash and a single quote get a
// backslash; \n \r \t are written so; other control bytes and invalid bytes become \xNN;
// C1 controls, line separators and direction overrides become \u{NNNN}. Past maxBytes of
// input the rest is cut and its length told.
std::string escaped(std::string_view text, std::size_t maxBytes = 256);

}  // namespace tf::log
