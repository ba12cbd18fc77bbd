/*
 * Queues each asynchronous request as a text description with two closures, one for success and
 * one for refusal, and returns to the caller at once. A test then picks a request by the start of
 * its description, which runs one of the closures and so the caller's callback. Effects wait for
 * that moment too: the login flag and the stored user data change only when a request succeeds.
 */
#pragma once
// An account service whose answers the test gives: each call waits, written down, until the
// test answers it with success or a refusal code.
#include "engine/services/AccountBackend.h"

#include <functional>
#include <string>
#include <vector>

namespace tf::test {

// Queued closures hold a pointer to this object, so a copy made while calls are waiting would
// still act on the original.
class HeldBackend final : public AccountBackend {
 public:
  struct Call {
    std::string what;  // "email ren@example.org", "register Wren ren@example.org", ...
    std::function<void()> succeed;
    std::function<void(int)> refuse;
  };

  bool loggedIn() const override { return loggedIn_; }
  void loginWithCustomId(const std::string&, LoggedIn done, Failed failed) override {
    hold("custom", std::move(done), std::move(failed), {});
  }
  void loginWithEmail(const std::string& email, const std::string&, LoggedIn done, Failed failed) override {
    BackendLogin login{"acc1", "Wren", userData};
    hold("email " + email, std::move(done), std::move(failed), login);
  }
  void registerUser(const std::string& name, const std::string& email, const std::string&, LoggedIn done,
                    Failed failed) override {
    hold("register " + name + " " + email, std::move(done), std::move(failed), {"acc2", {}, {}});
  }
  void linkCustomId(const std::string&, std::function<void()> done, Failed failed) override {
    calls.push_back({"link", std::move(done), [failed](int code) { failed({code, "refused"}); }});
  }
  void getUserData(std::function<void(const UserData&)> done, Failed failed) override {
    // The data is read when the call is answered, not when it is made, so an update answered in
    // between is included.
    calls.push_back({"data", [this, done] { done(userData); }, [failed](int code) { failed({code, "refused"}); }});
  }
  void updateUserData(const UserData& entries, std::function<void()> done, Failed failed) override {
    calls.push_back({"update",
                     [this, entries, done] {
                       // Entries are merged key by key: keys not named keep their values, and a
                       // refused update changes nothing.
                       for (const auto& [k, v] : entries) userData[k] = v;
                       done();
                     },
                     [failed](int code) {
                       failed({code, "refused"});
                     }});
  }
  void getServerTime(std::function<void(DateTime)> done, Failed failed) override {
    calls.push_back({"time", [done] { done(*DateTime::fromParts(2026, 12, 24, 8, 0, 0)); },
                     [failed](int code) {
                       failed({code, "refused"});
                     }});
  }

  // The oldest call still waiting whose description starts with `what`, taken off the list.
  bool answer(const std::string& what, int refusal = 0) {
    for (auto it = calls.begin(); it != calls.end(); ++it) {
      // Only the start has to match, so "email" finds any email login, and an empty string takes
      // the oldest call of all.
      if (it->what.rfind(what, 0) != 0) continue;
      // The call leaves the list before it runs, because its callback may make a new request, and
      // that push could invalidate the iterator.
      Call c = std::move(*it);
      calls.erase(it);
      // Zero means success, so a refusal needs a nonzero code.
      if (refusal)
        c.refuse(refusal);
      else
        c.succeed();
      return true;
    }
    return false;
  }
  int waiting(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what.rfind(what, 0) == 0;
    return n;
  }

  std::vector<Call> calls;
  UserData userData;

 private:
  void hold(const std::string& what, LoggedIn done, Failed failed, BackendLogin login) {
    calls.push_back({what,
                     [this, done, login] {
                       // Set before the callback, so code running inside it already sees the user
                       // as logged in.
                       loggedIn_ = true;
                       done(login);
                     },
                     [failed](int code) {
                       failed({code, "refused"});
                     }});
  }
  bool loggedIn_ = false;
};

}  // namespace tf::test
