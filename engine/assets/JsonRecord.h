#pragma once
// Plain records read from JSON text: keys name the fields of the record's reflect(); missing
// keys keep their defaults, unknown keys are ignored, a wrong type is an error.
#include "engine/reflect/Reflector.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

class JsonRecord {
 public:
  // False with a message on malformed text or a field of the wrong type.
  static bool read(std::string_view text, const std::function<void(Reflector&)>& visit, std::string& error);

  template <class R> static std::optional<R> parse(std::string_view text, std::string& error) {
    R r;
    if (!read(
            text, [&r](Reflector& f) { r.reflect(f); }, error))
      return std::nullopt;
    return r;
  }
};

}  // namespace tf
