#pragma once
// The real trailfang-backend as a child process on 127.0.0.1, on a port the system picks. Its
// output goes to a log file the test can read; it is stopped (or killed) by the test or, at the
// latest, when the fixture goes.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tf::test {

class BackendProcess {
 public:
  // Starts it and waits until it listens; `ok()` tells whether it came up.
  BackendProcess(std::filesystem::path logFile, std::vector<std::string> args);
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  // Ends it with the signal and returns its exit status as waitpid gives it.
  int stop(int signal);
  std::string log() const;

  static std::filesystem::path binary();

 private:
  std::filesystem::path logFile_;
  pid_t pid_ = -1;
  int port_ = -1;
};

}  // namespace tf::test
