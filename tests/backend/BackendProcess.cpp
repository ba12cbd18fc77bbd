/*
 * Runs the service binary as a child process and learns its port from the log the child writes.
 * The constructor forks, then polls that log until the listening line appears or the child exits;
 * stop() signals the child and reaps it, and the destructor does the same for a child still held.
 * Once the child is reaped pid_ goes back to -1, so a later stop() can't signal a process id the
 * system has reused.
 */
#include "tests/backend/BackendProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace tf::test {

std::filesystem::path BackendProcess::binary() {
  return std::filesystem::path(TF_BINARY_DIR) / "backend/trailfang-backend";
}

BackendProcess::BackendProcess(std::filesystem::path logFile, std::vector<std::string> args)
    : logFile_(std::move(logFile)) {
  auto exe = binary().string();
  std::vector<char*> argv{exe.data()};
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A restart appends to the same log: only a listening line after this start counts.
  auto skip = log().size();
  int fd = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fd);
  static const std::regex listening("listening on https?://[^:]+:([0-9]+)");
  // Up to 200 polls 50 ms apart, about ten seconds; if they run out, port_ stays -1 and ok() is
  // false.
  for (int i = 0; i < 200; ++i) {
    std::smatch m;
    auto text = log().substr(skip);
    if (std::regex_search(text, m, listening)) {
      port_ = std::stoi(m[1]);
      return;
    }
    int status = 0;
    // A child that exits early, such as with 127 when execv fails, ends the wait at once.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

BackendProcess::~BackendProcess() {
  if (pid_ > 0) stop(SIGTERM);
}

int BackendProcess::stop(int signal) {
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  int status = 0;
  // About five seconds to end by itself before SIGKILL.
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return status;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

std::string BackendProcess::log() const {
  std::ifstream in(logFile_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tf::test
