#pragma once
// The login menu (home menu 10). On a first run it offers the languages, then the start page:
// play as a guest, log in or register. A guest start names the player "GUEST" and gives the
// profile a fresh custom identifier to log in with. The forms check what was typed before
// asking the service; a refusal is shown in the bubble at the field it concerns, with a shake
// and the error sound. One request at a time: submits while one is out are ignored.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/LoginRequester.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tf {

class GameObject;
class HomeScreenUi;
class PlayerState;
class Transform;
class backendManager;

class loginMenu : public Component, public LoginRequester {
 public:
  // Class-wide values of one running game.
  struct Shared {
    bool firstTime = false;  // opened by the first-run rule: the language choice comes first
  };
  static Shared& shared(Engine& engine);

  // Anchored at both ends.
  static constexpr const char* MatchEmailPattern =
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";
  static bool matchesEmailPattern(const std::string& email);

  // Set in the scene.
  Ref<HomeScreenUi> homeManger;
  Ref<GameObject> displayname, email, password, passwordConfirm;  // the input fields (each a TextField)
  Ref<GameObject> loginAction, registerAction;                    // the forms' submit controls
  Ref<GameObject> guestButton, loginButton, registerButton;       // the start page's choices
  Ref<GameObject> back;
  Ref<GameObject> notification;  // the error bubble; child 0 is its text
  std::vector<Ref<GameObject>> languages;
  Ref<GameObject> profileChoice;  // asks which profile to keep: the phone's or the account's

  bool inprogress = false;  // a login or registration is out

  void reflect(Reflector& r) override;
  void start() override;

  // The first page: the languages on a first run, else the start choices.
  void resetAppear();
  // A language was chosen on the first run: on to the start choices.
  void languageSet();
  void appearLogin();
  void appearRegister();
  void startGuest();
  void login();
  // The registration form's submit ("register" is taken by the language).
  void registerUser();
  // Hides the bubble when it stands at that field.
  void disableNotification(GameObject& suubject);

  void invokeLoginSuccess() override;
  void invokeLoginFailure(int error) override;
  void invokeProfileUnread() override;
  void invokeRegisterSuccess() override;
  void invokeRegisterFailure(int error) override;
  // Shows the choice in place of the form; its two controls answer.
  void chooseProfile(std::function<void(bool takeAccounts)> choose) override;
  void keepPhoneProfile() { answerChoice(false); }
  void takeAccountProfile() { answerChoice(true); }

  void shake2(std::vector<Ref<Transform>> toShake, float time);

  // What a field holds ("" when it has no text field).
  static std::string fieldText(const Ref<GameObject>& field);

 private:
  static constexpr float kShakeTime = 1;
  PlayerState* localPlayer() const;
  backendManager* accountService() const;
  // The backend and the local player a request needs; none, logged, when either is missing.
  std::pair<backendManager*, PlayerState*> requestParties(const char* what) const;
  // The bubble at the field with login error `index`, and a shake of the field.
  void showError(const Ref<GameObject>& field, int index, bool raiseErrorSound);
  void shakeFields(std::initializer_list<const Ref<GameObject>*> fields);
  void closeMenu();
  void answerChoice(bool takeAccounts);

  std::function<void(bool)> choice_;
};

}  // namespace tf
