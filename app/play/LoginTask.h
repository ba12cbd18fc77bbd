#pragma once
// The whole-game bot on the first run's login page: it picks a language (seed N the N-th for
// seeds 1-4, and round again) and starts as a guest or, given an account, logs in with it
// through the login form, typing into its fields. When the service knows no such account the
// bot registers it, named after the e-mail's local part (or a variant of it when that name is
// taken), and plays on as that player.
#include "app/play/BotAccount.h"
#include "app/play/HubTask.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tf {
class GameObject;
class loginMenu;
}  // namespace tf

namespace tf::app {

class LoginTask final : public HubTask {
 public:
  LoginTask(std::uint64_t seed, std::optional<BotAccount> account)
      : language_(static_cast<int>((seed + 3) % 4) + 1), account_(std::move(account)) {}
  const char* name() const override { return "login"; }
  void begin(BotContext&) override { presses_ = 0; }
  Step step(BotContext& c) override;

 private:
  enum class Form { Login, Register };
  using Entry = std::pair<GameObject*, std::string>;  // a field and what it should hold

  // The service's answer to the last submit, as the form shows it.
  Step answered(BotContext& c, loginMenu& menu);
  // The open form filled in, key by key, then submitted.
  Step fill(BotContext& c, loginMenu& menu, GameObject& page);
  std::vector<Entry> entries(const loginMenu& menu) const;
  std::string displayName() const;
  Step asGuest(BotContext& c, const std::string& why);

  int language_;
  std::optional<BotAccount> account_;
  int presses_ = 0;
  bool guest_ = false;       // the guest start was pressed
  Form form_ = Form::Login;  // the form the bot fills
  bool submitted_ = false;   // the form was sent; its answer is read next
  int nameVariant_ = 0;      // the name taken: the local part with a number
  int refusals_ = 0;         // answers that said nothing at a field
};

}  // namespace tf::app
