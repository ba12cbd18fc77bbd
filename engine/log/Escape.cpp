/*
 * Rewrites text byte by byte into a form that stays on one log line. Bytes below 0x80 are settled
 * by a switch; the others go through decodeUtf8, and hidden then decides between the character
 * itself and its code point. A sequence that does not decode costs one byte, written as hex, and
 * the walk resumes at the next, so a broken character cannot swallow the good text after it.
 */
#include "engine/log/Escape.h"

#include <fmt/core.h>

#include <cstdint>

namespace tf::log {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `s` and its code point; 0 if none.
std::size_t decodeUtf8(std::string_view s, char32_t& cp) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  // Needs a non-empty s; escaped calls in only while bytes remain.
  const std::uint8_t lead = byte(0);
  std::size_t n = 0;
  char32_t min = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only code points past
  // 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  // min catches overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that three bytes
  // require.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool hidden(char32_t cp) {
  return (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F || cp == 0x061C || cp == 0xFEFF;
}

}  // namespace

std::string escaped(std::string_view text, std::size_t maxBytes) {
  // Cuts by bytes, so a character split at the limit shows its leading bytes as hex.
  const std::string_view shown = text.substr(0, maxBytes);
  std::string out;
  out.reserve(shown.size() + 8);
  std::size_t i = 0;
  while (i < shown.size()) {
    const auto c = static_cast<std::uint8_t>(shown[i]);
    if (c < 0x80) {
      switch (c) {
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02x}", c);
          else
            out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    char32_t cp = 0;
    const std::size_t n = decodeUtf8(shown.substr(i), cp);
    if (n == 0) {
      out += fmt::format("\\x{:02x}", c);
      ++i;
    } else {
      if (hidden(cp))
        out += fmt::format("\\u{{{:04x}}}", static_cast<std::uint32_t>(cp));
      else
        out.append(shown.substr(i, n));
      i += n;
    }
  }
  if (text.size() > shown.size()) out += fmt::format("... ({} bytes in all)", text.size());
  return out;
}

}  // namespace tf::log
