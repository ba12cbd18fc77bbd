#include "engine/storage/AtomicFile.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tf {
namespace {

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  // One fixed name, so that a write cut short by a crash is simply overwritten next time.
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + errnoText();
    return false;
  }
  const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const std::string why = ok ? "" : errnoText();
  if (::close(fd) != 0 || !ok) {
    error = "cannot write " + temp.string() + ": " + (why.empty() ? errnoText() : why);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + errnoText();
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(path.parent_path());
  return true;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  return s.str();
}

std::optional<std::filesystem::path> AtomicFile::keepAside(const std::filesystem::path& path, DateTime now) {
  const std::string stamp = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path.filename().string(),
                                        now.year(), now.month(), now.day(), now.hour(), now.minute(), now.second());
  for (int n = 0; n < 100; ++n) {
    const std::filesystem::path aside = path.parent_path() / (n ? fmt::format("{}-{}", stamp, n) : stamp);
    std::error_code ec;
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      log::error("Cannot keep {} aside: {}", path.string(), ec.message());
      return std::nullopt;
    }
    return aside;
  }
  log::error("Cannot keep {} aside: too many damaged copies", path.string());
  return std::nullopt;
}

}  // namespace tf
