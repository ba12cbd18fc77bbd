/*
 * Replaces files whole, reads them whole within a size limit, and moves unusable ones aside.
 * write() fills and syncs a temporary file, closes it, renames it over the target and then syncs
 * the folder; the data must be synced before the rename, or a crash could leave the new name on
 * incomplete content. read() and write() return their failure text in error, while keepAside()
 * logs it.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tf {
namespace {

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One write may take fewer bytes than asked. If 6 of 10 are taken, the next round starts at
    // offset 6 with 4 left; a call interrupted by a signal is simply repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. This is best effort: the new file is already in place, so a
// failure here is not reported.
void syncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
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
  // Saved now because close() may overwrite errno.
  const std::string why = ok ? "" : errnoText();
  // close() comes first in the test so that the descriptor is closed after a failed write too. It
  // can also report a write error itself, and then why is empty and errno holds the reason.
  if (::close(fd) != 0 || !ok) {
    error = "cannot write " + temp.string() + ": " + (why.empty() ? errnoText() : why);
    ::unlink(temp.c_str());
    return false;
  }
  // The temporary lies in the target's own folder, so the rename stays within one directory and
  // replaces the old file in a single step.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + errnoText();
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(path.parent_path());
  return true;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string& error,
                                            std::uintmax_t maxBytes) {
  // Non-blocking, so that opening a pipe with no writer does not wait for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + path.string() + ": " + errnoText();
    return std::nullopt;
  }
  // Closes the descriptor on each of the returns below.
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Checks the opened descriptor and not the path, so the file that is measured is the one that is
  // read, even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    error = "cannot read " + path.string() + ": " + errnoText();
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode)) {
    error = path.string() + " is a folder, not a file";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = path.string() + " is not a regular file";
    return std::nullopt;
  }
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  // A file of exactly maxBytes is accepted.
  if (size > maxBytes) {
    error = fmt::format("{} holds {} bytes, more than the {} accepted", path.string(), size, maxBytes);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + path.string() + ": " + errnoText();
      return std::nullopt;
    }
    if (n == 0) return bytes;
    // The file may have grown since it was measured.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = fmt::format("{} holds more than the {} bytes accepted", path.string(), maxBytes);
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

std::optional<std::filesystem::path> AtomicFile::keepAside(const std::filesystem::path& path, DateTime now) {
  const std::string stamp = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path.filename().string(),
                                        now.year(), now.month(), now.day(), now.hour(), now.minute(), now.second());
  // The stamp is exact to a second, so copies made within one second collide. The plain name is
  // tried first, then "-1" up to "-99".
  for (int n = 0; n < 100; ++n) {
    const std::filesystem::path aside = path.parent_path() / (n ? fmt::format("{}-{}", stamp, n) : stamp);
    std::error_code ec;
    // rename() would silently replace an earlier copy, so taken names are passed over.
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
