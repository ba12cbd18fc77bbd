/*
 * Parses a text and applies it to the fields that visit registers, turning both kinds of failure
 * into a false result with a message.
 */
#include "engine/assets/JsonRecord.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonFields.h"

namespace tf {

bool JsonRecord::read(std::string_view text, const std::function<void(Reflector&)>& visit, std::string& error) {
  // With exceptions switched off, malformed text yields a discarded value instead of throwing.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "malformed JSON";
    return false;
  }
  Reflector r;
  visit(r);
  try {
    // Without assets or a resolver, asset and reference fields accept only null.
    applyJsonFields(j, r, JsonFieldContext{"record", false, nullptr, nullptr});
  } catch (const AssetError& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace tf
