#pragma once
// The backend service access of the game scene: login, registration, user data and server
// time. The game manager holds it for the screens that make the requests. A registered
// player's profile is also kept in the account's user data, seven keys in a text coding each.
#include "engine/scene/Component.h"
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
  // If a login is active and the identifier is not a guest's: the profile's seven entries are
  // written to the account's user data.
  void cloudSave(const PlayerData& player);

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

  // How a custom identifier may appear in the log: it is a credential, so only its start.
  static std::string redacted(std::string_view customerId);
};

}  // namespace tf
