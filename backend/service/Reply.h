#pragma once
// An answer of the service before it goes on the wire: HTTP status and JSON body.
#include "backend/service/ErrorCode.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tf::backend {

struct Reply {
  int status = 200;
  nlohmann::json body = nlohmann::json::object();

  static Reply ok(nlohmann::json body) { return {200, std::move(body)}; }
  static Reply error(int status, ErrorCode code, const std::string& message) {
    return {status, {{"error", static_cast<int>(code)}, {"message", message}}};
  }
};

}  // namespace tf::backend
