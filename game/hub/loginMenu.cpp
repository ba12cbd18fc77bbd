#include "game/hub/loginMenu.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Guid.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/HubMenus.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/backendManager.h"

#include <initializer_list>

namespace tf {
namespace {
void setShown(std::initializer_list<const Ref<GameObject>*> objects, bool on) {
  for (const Ref<GameObject>* o : objects)
    if (*o) (*o)->setActive(on);
}
}  // namespace

loginMenu::Shared& loginMenu::shared(Engine& engine) { return engine.slot<Shared>(); }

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
  r.cue("resetAppear", &loginMenu::resetAppear);
  r.cue("languageSet", &loginMenu::languageSet);
  r.cue("startGuest", &loginMenu::startGuest);
}

void loginMenu::resetAppear() {
  setShown({&notification, &back, &displayname, &email, &password, &passwordConfirm, &loginAction, &registerAction},
           false);
  const bool first = shared(engine()).firstTime;
  for (const Ref<GameObject>& language : languages)
    if (language) language->setActive(first);
  setShown({&guestButton, &loginButton, &registerButton}, !first);
}

void loginMenu::languageSet() {
  shared(engine()).firstTime = false;
  resetAppear();
}

void loginMenu::startGuest() {
  UiManager* manager = homeManger ? homeManger->manager.get() : nullptr;
  PlayerState* local = manager ? manager->getPlayer() : nullptr;
  if (!local) {
    log::warn("login: no local player to start as a guest");
    return;
  }
  local->playerName = "GUEST";
  const std::string id = "GUEST_HUNTER" + Guid::newGuid();
  local->customerId = id;
  log::info("guest start: custom identifier {}", backendManager::redacted(id));
  if (manager->backendManager) manager->backendManager->loginWithClientID(id, local->serverTimeSetter());
  // Saved now, so a phone that dies before the next save keeps the guest it made.
  local->SaveState();
  homeManger->MenuAppear(HubMenus::kLogin);
}

}  // namespace tf
