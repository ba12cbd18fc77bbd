#pragma once
// The account service over HTTP to trailfang-backend. Calls run one after another on a worker
// thread; their answers are handed to the main thread at the start of the next frame. Plain
// HTTP is used only to a loopback address: any other address must be https, or every call
// fails. With no address at all, every call fails at once (offline play).
#include "engine/services/AccountBackend.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tf {

class Engine;

class HttpAccountBackend : public AccountBackend {
 public:
  HttpAccountBackend(Engine& engine, std::string url);
  // Waits for the calls already made (a save on quitting), each bounded by the timeouts.
  ~HttpAccountBackend() override;

  // The address is one the game may talk to (see above); empty when it is, else why not.
  static std::string refusal(const std::string& url);

  bool loggedIn() const override;
  void loginWithCustomId(const std::string& customId, LoggedIn done, Failed failed) override;
  void loginWithEmail(const std::string& email, const std::string& password, LoggedIn done, Failed failed) override;
  void registerUser(const std::string& displayName, const std::string& email, const std::string& password,
                    LoggedIn done, Failed failed) override;
  void linkCustomId(const std::string& customId, std::function<void()> done, Failed failed) override;
  void getUserData(std::function<void(const UserData&)> done, Failed failed) override;
  void updateUserData(const UserData& entries, std::function<void()> done, Failed failed) override;
  void getServerTime(std::function<void(DateTime)> done, Failed failed) override;

  // Hands the finished calls' answers to their callbacks; the engine does this every frame.
  void deliver();
  // A call is queued or on its way to the service.
  bool waiting() const;

 private:
  // A call's answer: the JSON body as text, or the failure.
  struct Outcome {
    bool ok = false;
    std::string body;
    BackendFailure failure;
  };
  using Finish = std::function<void(const Outcome&)>;

  enum class Access { Open, Ticket, Login };  // Login: no ticket sent, the answer's kept
  void call(std::string path, std::string body, Access access, Finish finish);
  void work();
  Outcome send(const std::string& path, const std::string& body, const std::string& ticket);

  Engine& engine_;
  std::string url_;
  std::string refusal_;
  int hook_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  struct Job {
    std::string path, body;
    Access access;
    Finish finish;
  };
  std::deque<Job> jobs_;
  std::deque<std::function<void()>> answers_;
  std::string ticket_;
  bool stopping_ = false;
  bool sending_ = false;
  std::thread worker_;
};

}  // namespace tf
