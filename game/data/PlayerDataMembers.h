#pragma once
// The 28 members of the saved profile record, in file order: each with its name, its kind in
// the save format, and how it maps to PlayerData. The save codec and the save tool share it.
#include "engine/serial/nrbf/MemberValue.h"
#include "engine/serial/nrbf/RecordShape.h"
#include "game/data/PlayerData.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tf {

namespace PlayerDataMembers {

const nrbf::RecordShape& shape();
std::vector<nrbf::MemberValue> toValues(const PlayerData& data);
// A member's place in shape order; the member count for a name that is none.
std::size_t position(std::string_view name);
// Values in shape order and of the shape's kinds (as the reader returns them).
PlayerData fromValues(std::vector<nrbf::MemberValue> values);

}  // namespace PlayerDataMembers
}  // namespace tf
