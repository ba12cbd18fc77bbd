/*
 * Runs the account forms as pages made by switching scene objects on and off, and turns a valid
 * submit into a call on the backend. The menu hands itself over as the requester, so the outcome
 * comes back through the invoke functions, which clear inprogress and then close the menu or point
 * at a field. One bubble object serves all the fields: it is moved to the field concerned and
 * parented under it, and typing there hides it again. A guest start takes a shorter path that
 * needs no form and waits for no reply.
 */
#include "game/hub/loginMenu.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Guid.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/HubMenus.h"
#include "game/hub/RefusalShake.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"
#include "game/services/backendManager.h"

#include <initializer_list>
#include <regex>

namespace tf {
namespace {
// Takes pointers to the references, so a list of members can be written in place without copying
// them. Unset references are skipped, so a scene may leave some out.
void setShown(std::initializer_list<const Ref<GameObject>*> objects, bool on) {
  for (const Ref<GameObject>* o : objects)
    if (*o) (*o)->setActive(on);
}

// Service refusals the forms show at a field.
constexpr int kNoSuchAccount = 1001, kEmailTaken = 1006, kNameTaken = 1058;
// Login error texts by index.
constexpr int kShortLoginPassword = 1, kBadEmail = 2, kShortRegisterPassword = 3, kBadName = 4, kEmailNotFree = 5,
              kProfileUnread = 6;
constexpr std::size_t kMinPassword = 6, kMinName = 3;
constexpr std::size_t kBubbleChild = 3;  // a field's own children come first

// Lengths as a player counts them: characters, not bytes.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  // In UTF-8 every byte after the first of a character has the form 10xxxxxx, and those are not
  // counted. "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so
  // the result is 1.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

loginMenu::Shared& loginMenu::shared(Engine& engine) { return engine.slot<Shared>(); }

bool loginMenu::matchesEmailPattern(const std::string& email) {
  // Static, so the costly compilation of the pattern happens once, at the first check.
  static const std::regex pattern(MatchEmailPattern);
  return std::regex_match(email, pattern);
}

void loginMenu::reflect(Reflector& r) {
  r.field("homeManger", homeManger);
  r.field("displayname", displayname);
  r.field("email", email);
  r.field("password", password);
  r.field("passwordConfirm", passwordConfirm);
  r.field("loginAction", loginAction);
  r.field("registerAction", registerAction);
  r.field("guestButton", guestButton);
  r.field("loginButton", loginButton);
  r.field("registerButton", registerButton);
  r.field("back", back);
  r.field("notification", notification);
  r.field("languages", languages);
  r.field("profileChoice", profileChoice);
  r.cue("resetAppear", &loginMenu::resetAppear);
  r.cue("languageSet", &loginMenu::languageSet);
  r.cue("appearLogin", &loginMenu::appearLogin);
  r.cue("appearRegister", &loginMenu::appearRegister);
  r.cue("startGuest", &loginMenu::startGuest);
  r.cue("login", &loginMenu::login);
  r.cue("register", &loginMenu::registerUser);
  r.cue("disableNotification", &loginMenu::disableNotification);
  r.cue("keepPhoneProfile", &loginMenu::keepPhoneProfile);
  r.cue("takeAccountProfile", &loginMenu::takeAccountProfile);
}

void loginMenu::start() {
  // Typing in a field answers its bubble.
  for (const Ref<GameObject>* f : {&displayname, &email, &password, &passwordConfirm})
    if (*f)
      if (auto* field = (*f)->getComponent<TextField>())
        field->addChangeListener([this, go = *f]() mutable {
          // The listener holds its own copy of the reference and tests it when the text changes,
          // not when it was registered.
          if (go) disableNotification(*go);
        });
}

std::string loginMenu::fieldText(const Ref<GameObject>& field) {
  const TextField* f = field ? field->getComponent<TextField>() : nullptr;
  return f ? f->text() : std::string();
}

PlayerState* loginMenu::localPlayer() const {
  UiManager* manager = homeManger ? homeManger->manager.get() : nullptr;
  return manager ? manager->getPlayer() : nullptr;
}

backendManager* loginMenu::accountService() const {
  UiManager* manager = homeManger ? homeManger->manager.get() : nullptr;
  return manager ? manager->backendManager.get() : nullptr;
}

// Gives both pointers or neither, so callers need to test only the first. `what` completes the log
// line.
std::pair<backendManager*, PlayerState*> loginMenu::requestParties(const char* what) const {
  backendManager* accounts = accountService();
  PlayerState* local = localPlayer();
  if (!accounts || !local) {
    log::warn("login: no local player or backend to {} with", what);
    return {nullptr, nullptr};
  }
  return {accounts, local};
}

// Hides every form control first, then shows either the languages or the three start choices, so
// it gives the same page from whatever state the menu was in.
void loginMenu::resetAppear() {
  setShown({&notification, &back, &displayname, &email, &password, &passwordConfirm, &loginAction, &registerAction,
            &profileChoice},
           false);
  const bool first = shared(engine()).firstTime;
  for (const Ref<GameObject>& language : languages)
    if (language) language->setActive(first);
  setShown({&guestButton, &loginButton, &registerButton}, !first);
}

void loginMenu::languageSet() {
  // Cleared before the redraw, because resetAppear reads this flag to pick the page.
  shared(engine()).firstTime = false;
  resetAppear();
}

void loginMenu::appearLogin() {
  setShown({&guestButton, &loginButton, &registerButton}, false);
  setShown({&back, &email, &password, &loginAction}, true);
}

void loginMenu::appearRegister() {
  setShown({&guestButton, &loginButton, &registerButton}, false);
  setShown({&email, &displayname, &password, &passwordConfirm, &registerAction, &back}, true);
}

void loginMenu::startGuest() {
  PlayerState* local = localPlayer();
  if (!local) {
    log::warn("login: no local player to start as a guest");
    return;
  }
  local->playerName = "GUEST";
  const std::string id = "GUEST_HUNTER" + Guid::newGuid();
  // The identifier goes into the profile before the login call and the save, so the saved guest
  // and the one sent to the service are the same.
  local->customerId = id;
  log::info("guest start: custom identifier {}", backendManager::redacted(id));
  // Without a backend the guest is still made and saved; only the login call is left out.
  if (backendManager* accounts = accountService()) accounts->loginWithClientID(id, local->serverTimeSetter());
  // Saved now, so a phone that dies before the next save keeps the guest it made.
  local->SaveState();
  closeMenu();
}

void loginMenu::login() {
  if (inprogress) return;
  const std::string mail = fieldText(email), secret = fieldText(password);
  // Checks run from the top field down and stop at the first failure, so one bubble is enough.
  if (!matchesEmailPattern(mail)) return showError(email, kBadEmail, true);
  if (characters(secret) < kMinPassword) return showError(password, kShortLoginPassword, true);
  auto [accounts, local] = requestParties("log in");
  if (!accounts) return;
  // Raised before the call, so that a reply arriving during the call is not overwritten and the
  // form left blocked.
  inprogress = true;
  accounts->loginWithEmail(mail, secret, *this, *local);
}

void loginMenu::registerUser() {
  if (inprogress) return;
  const std::string name = fieldText(displayname), mail = fieldText(email), secret = fieldText(password);
  // "GUEST" is the name startGuest writes, so registration refuses that exact spelling.
  if (name == "GUEST" || characters(name) < kMinName) return showError(displayname, kBadName, true);
  if (!matchesEmailPattern(mail)) return showError(email, kBadEmail, true);
  if (characters(secret) < kMinPassword) return showError(password, kShortRegisterPassword, true);
  // A mismatch concerns two fields, so both shake and no bubble is shown. showError is not used
  // here, which is why the sound flag is raised by hand.
  if (secret.empty() || secret != fieldText(passwordConfirm)) {
    HomeScreenUi::shared(engine()).errorsound = true;
    return shakeFields({&password, &passwordConfirm});
  }
  auto [accounts, local] = requestParties("register");
  if (!accounts) return;
  inprogress = true;
  accounts->registerUser(name, mail, secret, *this, *local);
}

// showError adds the bubble behind a field's own three children, at index 3. A field with four
// children has it, and one with three does not and is left alone.
void loginMenu::disableNotification(GameObject& suubject) {
  if (suubject.childCount() > kBubbleChild) suubject.child(kBubbleChild)->setActive(false);
}

// The form checks pass true for the sound; the service replies pass false, since they have already
// played it through the home screen. With no bubble or field set, the sound request is all that
// happens.
void loginMenu::showError(const Ref<GameObject>& field, int index, bool raiseErrorSound) {
  if (raiseErrorSound) HomeScreenUi::shared(engine()).errorsound = true;
  if (!notification || !field) return;
  Transform& bubble = notification->transform();
  const Vec3 at = bubble.position();
  // Only the height comes from the field; x and z stay as they were, so the bubble moves up and
  // down in one column.
  bubble.setPosition({at.x, field->transform().position().y, at.z});
  if (GameObject* text = notification->child(0))
    if (auto* t = text->getComponent<Text>()) {
      UiManager* manager = homeManger ? homeManger->manager.get() : nullptr;
      LanguageManger* tables = manager ? manager->LanguageManger.get() : nullptr;
      t->setText(tables ? tables->getLoginError(index) : std::string());
    }
  notification->setParent(field.get(), true);
  notification->setActive(true);
  shakeFields({&field});
}

void loginMenu::shakeFields(std::initializer_list<const Ref<GameObject>*> fields) {
  std::vector<Ref<Transform>> toShake;
  for (const Ref<GameObject>* f : fields)
    if (*f) toShake.emplace_back(&(*f)->transform());
  shake2(std::move(toShake), kShakeTime);
}

void loginMenu::shake2(std::vector<Ref<Transform>> toShake, float time) {
  startRoutine(RefusalShake::shake(engine(), std::move(toShake), time));
}

void loginMenu::closeMenu() {
  if (homeManger) homeManger->MenuAppear(HubMenus::kLogin);
}

// Clears the request mark before closing, so the forms accept a submit when the menu is opened
// again.
void loginMenu::invokeLoginSuccess() {
  inprogress = false;
  closeMenu();
}

void loginMenu::invokeRegisterSuccess() {
  inprogress = false;
  closeMenu();
}

// An unknown account gets a text at the email field. Other errors shake both fields without a
// text, so the player is not told which of the two was wrong.
void loginMenu::invokeLoginFailure(int error) {
  if (homeManger) homeManger->playUISOund(HubAudio::kErrorSound);
  inprogress = false;
  if (error == kNoSuchAccount) {
    showError(email, kBadEmail, false);
    return;
  }
  shakeFields({&email, &password});
}

void loginMenu::invokeProfileUnread() {
  if (homeManger) homeManger->playUISOund(HubAudio::kErrorSound);
  inprogress = false;
  showError(email, kProfileUnread, false);
}

// Keeps the callback until one of the two controls answers. inprogress is not touched here, so a
// submit stays blocked if the request is still out.
void loginMenu::chooseProfile(std::function<void(bool takeAccounts)> choose) {
  choice_ = std::move(choose);
  setShown({&notification, &back, &email, &password, &loginAction}, false);
  setShown({&profileChoice}, true);
}

void loginMenu::answerChoice(bool takeAccounts) {
  if (!choice_) return;
  // The callback is taken out and the member emptied before the call. A second tap then finds
  // nothing to answer, and a callback that asks for another choice does not have it wiped
  // afterwards.
  auto choose = std::move(choice_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly for the test
  // above to hold.
  choice_ = nullptr;
  setShown({&profileChoice}, false);
  choose(takeAccounts);
}

void loginMenu::invokeRegisterFailure(int error) {
  if (homeManger) homeManger->playUISOund(HubAudio::kErrorSound);
  inprogress = false;
  if (error == kEmailTaken) return showError(email, kEmailNotFree, false);
  // A taken name shows the same text as a malformed one.
  if (error == kNameTaken) return showError(displayname, kBadName, false);
  shakeFields({&email, &password, &displayname});
}

}  // namespace tf
