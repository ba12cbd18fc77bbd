#pragma once
// An asynchronous load: it completes on a later frame than the one that asked for it.
#include <memory>
#include <string>

namespace tf {

struct AssetRequestState {
  bool done = false;
  std::shared_ptr<const void> asset;
  std::string error;  // set instead of asset when the load failed
};

template <class T> class AssetRequest {
 public:
  explicit AssetRequest(std::shared_ptr<AssetRequestState> s) : s_(std::move(s)) {}
  bool isDone() const { return s_->done; }
  std::shared_ptr<const T> asset() const { return std::static_pointer_cast<const T>(s_->asset); }
  const std::string& error() const { return s_->error; }

 private:
  std::shared_ptr<AssetRequestState> s_;
};

}  // namespace tf
