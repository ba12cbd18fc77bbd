#pragma once
// Loading by path relative to the asset folder, synchronously or on a later frame, with a
// cache that shares one copy per path and type and releases what nothing else holds.
#include "engine/assets/AssetRequest.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace tf {

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<const void>(Assets&, const std::string& path)>;

  explicit Assets(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // extensions: the file endings of this kind, so that loadAll can find them in a folder.
  template <class T> void registerLoader(std::function<std::shared_ptr<const T>(Assets&, const std::string&)> fn,
                                         std::vector<std::string> extensions = {}) {
    loaders_[typeid(T)] = [fn = std::move(fn)](Assets& a, const std::string& p) -> std::shared_ptr<const void> {
      return fn(a, p);
    };
    extensions_[typeid(T)] = std::move(extensions);
  }

  // Throws AssetError naming the path when the asset is missing or broken.
  template <class T> std::shared_ptr<const T> load(const std::string& path) {
    return std::static_pointer_cast<const T>(loadAny(typeid(T), path));
  }
  std::shared_ptr<const void> loadAny(std::type_index type, const std::string& path);

  // Every asset of the kind directly in a folder, in natural name order ("2" before "10"), so
  // that icon sets named by their index come out indexed.
  template <class T> std::vector<std::shared_ptr<const T>> loadAll(const std::string& folder) {
    std::vector<std::shared_ptr<const T>> out;
    for (const std::string& path : listFolder(typeid(T), folder)) out.push_back(load<T>(path));
    return out;
  }
  std::vector<std::string> listFolder(std::type_index type, const std::string& folder) const;

  template <class T> AssetRequest<T> loadAsync(const std::string& path) {
    return AssetRequest<T>(queue(typeid(T), path));
  }

  // Drops cached assets that nothing else references; returns how many went.
  std::size_t releaseUnused();
  void unload(std::type_index type, const std::string& path);  // forget one now
  bool isLoaded(std::type_index type, const std::string& path) const;
  std::size_t loadedCount() const { return cache_.size(); }

  // Engine side: complete the requests made before this frame.
  void update(std::int64_t frame);

  // For loaders: the bytes of a file under the root, by its full relative name.
  std::optional<std::string> readFile(const std::string& relativeName) const;

 private:
  struct Pending {
    std::type_index type;
    std::string path;
    std::int64_t frame;
    std::shared_ptr<AssetRequestState> state;
  };
  std::shared_ptr<AssetRequestState> queue(std::type_index type, const std::string& path);

  std::filesystem::path root_;
  std::map<std::type_index, Loader> loaders_;
  std::map<std::type_index, std::vector<std::string>> extensions_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
  std::vector<Pending> pending_;
  std::int64_t frame_ = 0;
};

}  // namespace tf
