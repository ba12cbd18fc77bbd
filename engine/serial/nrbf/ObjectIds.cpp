#include "engine/serial/nrbf/ObjectIds.h"

namespace tf::nrbf {

std::int32_t ObjectIds::fresh() {
  last_ = Last::Other;
  return ++counter_;
}

std::int32_t ObjectIds::structId() { return -++counter_; }

ObjectIds::Lookup ObjectIds::remember(std::int32_t& slot) {
  ++counter_;
  bool first = slot == 0;
  if (first) slot = counter_;
  lastId_ = slot;
  return {slot, first};
}

ObjectIds::Lookup ObjectIds::text(std::string_view s) {
  if (last_ == Last::Text && lastText_ == s) return {lastId_, false};
  last_ = Last::Text;
  lastText_ = s;
  return remember(texts_[s]);
}

ObjectIds::Lookup ObjectIds::shared(Shared which) {
  if (last_ == Last::Shared && lastShared_ == which) return {lastId_, false};
  last_ = Last::Shared;
  lastShared_ = which;
  return remember(shared_[static_cast<int>(which)]);
}

}  // namespace tf::nrbf
