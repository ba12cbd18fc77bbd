/*
 * Gets the bot past the login page, one tap or one field per step, with the page itself as the
 * memory of what is done. step() picks the language, then starts as a guest or lets fill()
 * complete and submit a form; once the service is no longer busy, answered() reads the reply and
 * sets up the next attempt. The page closing is the sign of success, and only then is the login
 * recorded. Dropping account_ turns the rest of the visit into a guest start.
 */
#include "app/play/LoginTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/loginMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"
#include "game/services/backendManager.h"

namespace tf::app {
namespace {
constexpr int kMaxPresses = 60;   // taps and typing on one visit: a registration after a refused login takes ~25
constexpr int kMaxRefusals = 3;   // answers without a word at a field before the bot plays as a guest
constexpr int kUnknownEmail = 2;  // the login refusal text the form shows at the e-mail for "no such account"
constexpr std::size_t kNameCharacters = 28;  // room for a variant's number within the service's 32

bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

TextField* textField(GameObject* o) { return o ? o->getComponent<TextField>() : nullptr; }

// Counts UTF-8 characters by leaving out continuation bytes, whose top bits are 10: "é" is two
// bytes but one character, and so one erase.
int characters(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

}  // namespace

// A local part "al" is too short and becomes "alHunter"; the first variant is then "alHunter2", as
// the number added is nameVariant_ + 1. Needs account_ to be set.
std::string LoginTask::displayName() const {
  std::string name = account_->email.substr(0, account_->email.find('@'));
  if (name.size() > kNameCharacters) name.resize(kNameCharacters);
  if (name.size() < 3) name += "Hunter";
  return nameVariant_ ? name + std::to_string(nameVariant_ + 1) : name;
}

// The order is the order of typing. fill() compares each field with its text here, so a changed
// displayName() is enough to have that one field typed again.
std::vector<LoginTask::Entry> LoginTask::entries(const loginMenu& menu) const {
  if (form_ == Form::Login) return {{menu.email.get(), account_->email}, {menu.password.get(), account_->password}};
  return {{menu.displayname.get(), displayName()},
          {menu.email.get(), account_->email},
          {menu.password.get(), account_->password},
          {menu.passwordConfirm.get(), account_->password}};
}

HubTask::Step LoginTask::asGuest(BotContext& c, const std::string& why) {
  c.note("login: " + why + "; playing as a guest");
  account_.reset();
  submitted_ = false;
  return Step::Waiting;
}

HubTask::Step LoginTask::step(BotContext& c) {
  HomeScreenUi* home = c.view.home();
  PlayerState* player = c.view.player();
  if (!home || !player) return Step::Waiting;
  HubMenus& menus = home->menus();
  loginMenu* menu = menus.login ? menus.login->getComponent<loginMenu>() : nullptr;
  // With the page gone, guest_ and submitted_ tell how it was left. Both are cleared, so a later
  // visit that finds no login page ends without a second record.
  if (menus.MenuMode != HubMenus::kLogin || !menus.login || !menu) {
    if (guest_) c.note("login: playing as \"" + player->playerName.value_or("") + "\"");
    if (submitted_)
      c.record.loggedIn(c.gameTime, {form_ == Form::Login ? "logged in" : "registered", player->playerName.value_or(""),
                                     backendManager::preparePlayerdata(player->toData())});
    guest_ = submitted_ = false;
    return Step::Done;
  }
  if (menu->inprogress) return Step::Waiting;
  // Counts each step that gets this far, waiting ones included, so a page that never reacts also
  // ends the task: the 61st such step gives up.
  if (++presses_ > kMaxPresses) {
    c.note("login: the first page took no press, left as it is");
    return Step::Done;
  }
  GameObject& page = menus.login->gameObject();
  if (c.press(c.view.buttonCalling(page, "setLanguage", language_))) {
    c.note("login: language " + std::to_string(language_));
    return Step::Pressed;
  }
  // Reached only when the form is no longer in progress and still open, which means that the
  // submit did not close the page.
  if (submitted_) return answered(c, *menu);
  if (shown(menu->profileChoice) && c.press(c.view.buttonCalling(page, "keepPhoneProfile"))) {
    // The account holds nothing yet and this phone has progress: a player playing on keeps it.
    c.note("login: the account holds no progress; keeping this phone's");
    // Marks the visit as an account login, so that the closing page is recorded as one.
    submitted_ = true;
    return Step::Pressed;
  }
  if (!account_) {
    if (c.press(c.view.buttonCalling(page, "startGuest"))) {
      c.note("login: start as a guest");
      guest_ = true;
      return Step::Pressed;
    }
    // A form is open: back to the start page.
    return c.press(c.view.buttonCalling(page, "resetAppear")) ? Step::Pressed : Step::Waiting;
  }
  // account_ is set from here on, which fill(), entries() and displayName() rely on.
  return fill(c, *menu, page);
}

HubTask::Step LoginTask::fill(BotContext& c, loginMenu& menu, GameObject& page) {
  const bool loginForm = shown(menu.loginAction), registerForm = shown(menu.registerAction);
  if (!loginForm && !registerForm) {
    const bool login = form_ == Form::Login;
    if (c.press(c.view.buttonCalling(page, login ? "appearLogin" : "appearRegister"))) {
      c.note(login ? "login: open the login form" : "login: open the registration form");
      return Step::Pressed;
    }
    return Step::Waiting;
  }
  // The wrong form is open, as after the change from login to registration: go back first, and a
  // later step opens the right one.
  if (loginForm != (form_ == Form::Login))
    return c.press(c.view.buttonCalling(page, "resetAppear")) ? Step::Pressed : Step::Waiting;
  // Works on the first field that differs and returns: one step to focus it, another to type. From
  // the start page with nothing focused, an empty login form takes six presses: one to open, four
  // for two fields, one to submit.
  for (const auto& [field, wanted] : entries(menu)) {
    TextField* f = textField(field);
    auto* rect = field ? field->getComponent<RectTransform>() : nullptr;
    if (!f || !rect) return asGuest(c, "the form has a field that takes no typing");
    if (f->text() == wanted) continue;
    if (!f->focused()) {
      c.fingers.tap(c.now, *rect);
      return Step::Pressed;
    }
    // The old text goes first, because typing adds to what the field holds.
    c.keyboard.erase(characters(f->text()));
    c.keyboard.type(wanted);
    c.note("login: typing " + (f->password() ? std::string("the password") : "\"" + wanted + "\""));
    return Step::Pressed;
  }
  const bool login = form_ == Form::Login;
  if (!c.press(c.view.buttonCalling(page, login ? "login" : "register"))) return Step::Waiting;
  c.note(login ? "login: log in as " + account_->email : "login: register \"" + displayName() + "\"");
  submitted_ = true;
  return Step::Pressed;
}

HubTask::Step LoginTask::answered(BotContext& c, loginMenu& menu) {
  // Cleared first, so that each way out of here leads back to filling and a new submit.
  submitted_ = false;
  // A refusal at a field stands in the bubble beside it.
  GameObject* bubble = menu.notification.get();
  // The bubble hangs under the field it speaks about, so its parent tells which entry was refused.
  GameObject* at = bubble && bubble->activeInHierarchy() ? bubble->parent() : nullptr;
  const Text* said = at && bubble->child(0) ? bubble->child(0)->getComponent<Text>() : nullptr;
  const LanguageManger* tables = c.view.ui().LanguageManger.get();
  if (form_ == Form::Login && at == menu.email.get() && said && tables &&
      said->text() == tables->getLoginError(kUnknownEmail)) {
    c.note("login: no such account; registering it");
    form_ = Form::Register;
    return c.press(c.view.buttonCalling(menu.gameObject(), "resetAppear")) ? Step::Pressed : Step::Waiting;
  }
  // Only the name has changed, so the next fill() retypes that field and submits again. These
  // refusals do not count towards kMaxRefusals.
  if (form_ == Form::Register && at == menu.displayname.get()) {
    ++nameVariant_;
    c.note("login: the name is taken; trying \"" + displayName() + "\"");
    return Step::Waiting;
  }
  if (form_ == Form::Register && at == menu.email.get())
    return asGuest(c, "the e-mail has an account, whose password is another");
  if (said) c.note("login: the form says \"" + said->text() + "\"");
  // The fourth answer that no case above took ends the attempts; a login refused at the password
  // field counts here too.
  if (++refusals_ > kMaxRefusals) return asGuest(c, "the service keeps refusing");
  c.note("login: refused; trying again");
  return Step::Waiting;
}

}  // namespace tf::app
