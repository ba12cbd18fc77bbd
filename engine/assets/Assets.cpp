/*
 * Loads assets by type and path and shares them through a cache. loadAny() answers from the cache
 * or runs the loader kept for the type, and queue() defers the same work to a later update(),
 * which reports through the shared request state. The cache holds a reference of its own, so an
 * asset stays loaded until releaseUnused() or unload() drops it.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetError.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace tf {
namespace {
// Asset paths are game data, but a path that climbs out of the asset folder is never meant.
bool safeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::filesystem::path p(path);
  // Whole parts are compared: "a..b" passes, "a/../b" does not.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

// Gives nullopt for a refused path as well as for a file that can't be opened.
std::optional<std::string> Assets::readFile(const std::string& name) const {
  if (!safeRelative(name)) return std::nullopt;
  std::ifstream in(root_ / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::shared_ptr<const void> Assets::loadAny(std::type_index type, const std::string& path) {
  // The type is part of the key, so one path can be cached once for each type.
  const auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (!safeRelative(path)) throw AssetError("asset path not allowed: \"" + path + "\"");
  auto loader = loaders_.find(type);
  if (loader == loaders_.end())
    throw AssetError("no loader for the kind of asset \"" + path + "\" (" + type.name() + ")");
  std::shared_ptr<const void> asset = loader->second(*this, path);
  if (!asset) throw AssetError("missing asset \"" + path + "\" under " + root_.string());
  // Reached only on success, so a failed load is tried again on the next call.
  cache_[key] = asset;
  return asset;
}

namespace {
// "icon2" before "icon10": runs of digits compare by value.
bool naturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const std::string_view na = std::string_view(a).substr(i, ei - i), nb = std::string_view(b).substr(j, ej - j);
      // Leading zeros are dropped, so "007" compares as "7"; a run of zeros becomes empty.
      const auto ta = na.substr(std::min(na.find_first_not_of('0'), na.size()));
      const auto tb = nb.substr(std::min(nb.find_first_not_of('0'), nb.size()));
      // Without leading zeros the longer run is the larger number: "10" comes after "2". No
      // conversion means no overflow on long runs.
      if (ta.size() != tb.size()) return ta.size() < tb.size();
      if (ta != tb) return ta < tb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // Compares what is left, not the full sizes, since i and j can differ after runs such as "01"
  // and "1".
  return a.size() - i < b.size() - j;
}
}  // namespace

std::vector<std::string> Assets::listFolder(std::type_index type, const std::string& folder) const {
  std::vector<std::string> names;
  auto ext = extensions_.find(type);
  if (ext == extensions_.end() || !safeRelative(folder)) return names;
  std::error_code ec;
  // With ec, a folder that can't be opened gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(root_ / folder, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().filename().string();
    // The size test is strict, so a file named just like the extension gives no empty name.
    for (const std::string& e : ext->second)
      if (file.size() > e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0) {
        names.push_back(file.substr(0, file.size() - e.size()));
        break;
      }
  }
  std::sort(names.begin(), names.end(), naturalLess);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (std::string& n : names) n = folder + "/" + n;
  return names;
}

std::shared_ptr<AssetRequestState> Assets::queue(std::type_index type, const std::string& path) {
  auto state = std::make_shared<AssetRequestState>();
  // Stamped with the frame of the last update(), so a request made after update(5) falls due at
  // update(6).
  pending_.push_back({type, path, frame_, state});
  return state;
}

void Assets::update(std::int64_t frame) {
  frame_ = frame;
  // Due requests are moved out first, so pending_ is not being walked while loaders, which receive
  // this object, run.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) {
    // A failure is kept in its own request, and the remaining ones still load.
    try {
      p.state->asset = loadAny(p.type, p.path);
    } catch (const AssetError& e) {
      log::error("{}", e.what());
      p.state->error = e.what();
    }
    // Set last, on success and failure alike, once asset or error is in place.
    p.state->done = true;
  }
}

std::size_t Assets::releaseUnused() {
  // Releasing a prefab can leave the assets it held unreferenced: repeat until nothing goes.
  std::size_t n = 0;
  for (bool again = true; again;) {
    again = false;
    for (auto it = cache_.begin(); it != cache_.end();) {
      // A count of 1 is the cache's own reference.
      if (it->second.use_count() == 1) {
        it = cache_.erase(it);
        ++n;
        again = true;
      } else {
        ++it;
      }
    }
  }
  return n;
}

// Current holders keep their asset; the next loadAny() loads it anew.
void Assets::unload(std::type_index type, const std::string& path) { cache_.erase({type, path}); }

bool Assets::isLoaded(std::type_index type, const std::string& path) const { return cache_.count({type, path}) > 0; }

}  // namespace tf
