#pragma once
// Checks of the fields of a request body. Each returns the field's value when it is there,
// is of the right kind and within its limits, else nothing.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace tf::backend::validation {

inline constexpr std::size_t kMaxUserDataEntries = 64;  // per account
inline constexpr std::size_t kMaxUserDataValue = 16 * 1024;

// Trimmed of nothing; lower-cased, since addresses differ by case only in name.
std::optional<std::string> email(const nlohmann::json& body);
std::optional<std::string> password(const nlohmann::json& body, std::size_t minimum);
std::optional<std::string> displayName(const nlohmann::json& body);
std::optional<std::string> customId(const nlohmann::json& body);
bool userDataKey(const std::string& key);

}  // namespace tf::backend::validation
