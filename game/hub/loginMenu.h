#pragma once
// The login menu (home menu 10). On a first run it offers the languages, then the start page:
// play as a guest, log in or register. A guest start names the player "GUEST" and gives the
// profile a fresh custom identifier to log in with. The login and registration forms come
// with the accounts.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class GameObject;
class HomeScreenUi;

class loginMenu : public Component {
 public:
  // Class-wide values of one running game.
  struct Shared {
    bool firstTime = false;  // opened by the first-run rule: the language choice comes first
  };
  static Shared& shared(Engine& engine);

  // Set in the scene.
  Ref<HomeScreenUi> homeManger;
  Ref<GameObject> displayname, email, password, passwordConfirm;  // the input fields
  Ref<GameObject> loginAction, registerAction;                    // the forms' submit controls
  Ref<GameObject> guestButton, loginButton, registerButton;       // the start page's choices
  Ref<GameObject> back;
  Ref<GameObject> notification;  // the error bubble; child 0 is its text
  std::vector<Ref<GameObject>> languages;

  void reflect(Reflector& r) override;

  // The first page: the languages on a first run, else the start choices.
  void resetAppear();
  // A language was chosen on the first run: on to the start choices.
  void languageSet();
  void startGuest();
};

}  // namespace tf
