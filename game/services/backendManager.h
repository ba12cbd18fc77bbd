#pragma once
// The backend service access of the game scene: login, registration, user data and server
// time. The game manager holds it for the screens that make the requests. A registered
// player's profile is also kept in the account's user data, seven keys in a text coding each.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "game/data/PlayerData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

class backendManager : public Component {
 public:
  using UserData = std::map<std::string, std::string>;
  using SetTime = std::function<void(DateTime)>;

  // Logs in with a custom identifier, making the account when it is missing; its success only
  // fetches the server time, handed to setTime.
  void loginWithClientID(std::string_view customerId, SetTime setTime);
  // If a login is active: the server's time (UTC), handed to setTime.
  void getServerTime(SetTime setTime);
  // If a login is active and the identifier is a linked device's (not "-", not a guest's): the
  // profile's seven entries are written to the account's user data.
  void cloudSave(const PlayerData& player);

  // The requests of the login menu. `menu` is told how they went (a LoginRequester) and
  // `player` takes the account (a CloudProfileOwner); either may be gone by the answer.
  // E-mail login: the account's name, the profile stored with it read over the local one and
  // then this device linked to it; the menu hears of success once the profile is in.
  void loginWithEmail(const std::string& email, const std::string& password, Component& menu, Component& player);
  // Registration ("register" is taken by the language): the name is the player's at once; the
  // device's new secret becomes the profile's identifier once it is linked.
  void registerUser(const std::string& displayname, const std::string& email, const std::string& password,
                    Component& menu, Component& player);
  // The account's user data read into the profile; a failure sends the menu back to its form,
  // saying so.
  // A blank stored profile (none, or a new one's) does not replace a local one with progress
  // unless the player says so; kept, the local one is written to the account.
  void cloudLoad();

  Ref<Component> menu, player;       // of the outstanding login or registration
  std::string displayNameRegisted;   // of the pending registration
  std::string customerIdRegistered;  // the device secret to link after registration

  // The seven user-data entries of a profile.
  static UserData preparePlayerdata(const PlayerData& player);
  // Reads the seven values into the profile. A value that is absent, or that does not read,
  // leaves its fields as they were (logged); the profile is never left half-read.
  static void parseCloudData(PlayerData& player, std::optional<std::string_view> equipedInfo,
                             std::optional<std::string_view> ownedInfo, std::optional<std::string_view> craftable,
                             std::optional<std::string_view> material, std::optional<std::string_view> bait,
                             std::optional<std::string_view> map, std::optional<std::string_view> tutorialState);
  // parseCloudData with the values of a user-data map.
  static void parseCloudData(PlayerData& player, const UserData& data);

  // The stored profile is none or a new one's: every one of the seven keys absent or as a new
  // profile writes it.
  static bool blankCloudCopy(const UserData& data);
  // The profile's seven entries differ from a new profile's.
  static bool hasProgress(const PlayerData& player);

  // How a custom identifier may appear in the log: it is a credential, so only its start.
  static std::string redacted(std::string_view customerId);
  // A new random secret naming this device to its account: it alone logs in silently.
  static std::string newDeviceSecret();

 private:
  class LoginRequester* requester() const;
  class CloudProfileOwner* owner() const;
  SetTime ownerClock();
  // Links a new device secret; the profile takes it as its identifier once linked.
  void linkDevice(const std::string& secret);
  void writeUserData(const PlayerData& player);
  // The read profile into the player and the menu told: the end of an e-mail login.
  void finishLogin(PlayerData profile);
};

}  // namespace tf
