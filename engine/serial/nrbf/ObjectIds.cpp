#include "engine/serial/nrbf/ObjectIds.h"

#include <bit>
#include <cstring>

namespace tf::nrbf {

namespace {

// Eight bytes at a time and a multiply-shift mix: the texts are short, and ours.
std::size_t hashOf(std::string_view s) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  std::uint64_t tail = 0;  // byte by byte: a copy of variable size would go through memory
  for (int shift = 0; i < s.size(); ++i, shift += 8) tail |= std::uint64_t{static_cast<unsigned char>(s[i])} << shift;
  h = (h ^ tail) * 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 32;  // the low bits used for the slot must depend on every byte
  h *= 0xff51afd7ed558ccdull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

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

void ObjectIds::expectTexts(std::size_t n) {
  texts_.assign(std::bit_ceil(2 * n + 2), {});
  textCount_ = 0;
}

ObjectIds::Lookup ObjectIds::text(std::string_view s) {
  if (2 * (textCount_ + 1) > texts_.size()) {  // more texts than announced: grow and rehash
    auto old = std::move(texts_);
    texts_.assign(std::bit_ceil(4 * textCount_ + 4), {});
    for (auto& e : old)
      if (e.second != 0) *slot(e.first) = e;
  }
  auto* e = slot(s);
  // Equal texts are one object, and ids are unique: the same id is the same text.
  if (last_ == Last::Text && e->second == lastId_) return {lastId_, false};
  last_ = Last::Text;
  if (e->second == 0) {
    e->first = s;
    ++textCount_;
  }
  return remember(e->second);
}

std::pair<std::string_view, std::int32_t>* ObjectIds::slot(std::string_view s) {
  std::size_t mask = texts_.size() - 1;
  for (std::size_t i = hashOf(s) & mask;; i = (i + 1) & mask)
    if (texts_[i].second == 0 || texts_[i].first == s) return &texts_[i];
}

ObjectIds::Lookup ObjectIds::shared(Shared which) {
  if (last_ == Last::Shared && lastShared_ == which) return {lastId_, false};
  last_ = Last::Shared;
  lastShared_ = which;
  return remember(shared_[static_cast<int>(which)]);
}

}  // namespace tf::nrbf
