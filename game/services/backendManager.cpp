/*
 * Logs the player in to the account service and carries the profile between PlayerData and the
 * service's string values. loginWithEmail() and registerUser() remember the asking menu and the
 * local owner, which the later callbacks reach through requester() and owner(). After an e-mail
 * login cloudLoad() reads the stored values, asks the player when a blank account meets a phone
 * with progress, and finishLogin() links the device, hands the profile over and reports success.
 * preparePlayerdata() writes the format that parseCloudData() reads, so the two have to change
 * together.
 */
#include "game/services/backendManager.h"

#include "engine/log/Log.h"
#include "engine/services/AccountBackend.h"
#include "engine/services/AccountBackends.h"
#include "engine/time/Guid.h"
#include "game/data/ProfileDefaults.h"
#include "game/services/CloudProfileOwner.h"
#include "game/services/LoginRequester.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace tf {
namespace {
// "GUEST_HUNTER" and four digits of the identifier: enough to tell two apart in a log.
constexpr std::size_t kShownPrefix = 16;

// Cuts at each '-' and drops empty pieces, so leading, doubled and trailing dashes do no harm:
// "-A1--A2-" gives "A1" and "A2". A minus sign cannot be carried in this format.
std::vector<std::string_view> pieces(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    // At the last piece find() returns npos, which min() brings down to the size; start then
    // passes the size and the loop ends.
    auto end = std::min(text.find('-', start), text.size());
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The whole text has to be one number in the range of int: "12x", an empty text and an overflow
// give nothing.
std::optional<int> integer(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void appendCodes(std::string& out, const char* tag, const std::vector<int>& codes) {
  for (int c : codes) out += tag + std::to_string(c);
}

// {3: 10, 7: 2} becomes "3-10-7-2-"; pieces() ignores the last dash. An unset map and an empty one
// both give an empty string.
std::string amounts(const PlayerData::IntMap& map) {
  std::string out;
  if (map)
    for (const auto& [key, amount] : *map) out += std::to_string(key) + "-" + std::to_string(amount) + "-";
  return out;
}

// Lists tagged by a piece's first letter: "A12" adds 12 to the list of 'A'. A piece with another
// letter is skipped; one whose number does not read fails the whole value.
template <std::size_t N> bool readTagged(std::string_view key, std::string_view value, const std::array<char, N>& tags,
                                         std::array<std::vector<int>, N>& lists) {
  for (auto piece : pieces(value)) {
    auto tag = std::find(tags.begin(), tags.end(), piece[0]);
    if (tag == tags.end()) continue;
    auto n = integer(piece.substr(1));
    if (!n) {
      log::error("cloud data \"{}\": \"{}\" is not a number; the local values are kept", key, piece);
      return false;
    }
    lists[static_cast<std::size_t>(tag - tags.begin())].push_back(*n);
  }
  return true;
}

std::optional<std::map<int, int>> readAmounts(std::string_view key, std::string_view value) {
  auto parts = pieces(value);
  // An odd count means a key or an amount is lost, and the pairs after it would be read shifted by
  // one.
  if (parts.size() % 2 != 0) {
    log::error("cloud data \"{}\": an odd number of pieces; the local values are kept", key);
    return std::nullopt;
  }
  std::map<int, int> out;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    auto k = integer(parts[i]), amount = integer(parts[i + 1]);
    if (!k || !amount) {
      log::error("cloud data \"{}\": \"{}-{}\" is not a pair of numbers; the local values are kept", key, parts[i],
                 parts[i + 1]);
      return std::nullopt;
    }
    // A key that comes twice keeps its later amount.
    out[*k] = *amount;
  }
  return out;
}

void missing(const char* key) { log::warn("cloud data has no \"{}\"; the local values are kept", key); }

}  // namespace

void backendManager::loginWithClientID(std::string_view customerId, SetTime setTime) {
  auto& service = AccountBackends::service(engine());
  service.loginWithCustomId(
      std::string(customerId),
      [this, setTime](const BackendLogin&) {
        log::info("clientLoginSucess");
        getServerTime(setTime);
      },
      // Offline play goes on with the local profile.
      [](const BackendFailure& f) { log::warn("clientLoginFailed {}", f.message); });
}

// setTime runs only when the service answers with a time; without a login, or on a failure, the
// caller hears nothing.
void backendManager::getServerTime(SetTime setTime) {
  auto& service = AccountBackends::service(engine());
  if (!service.loggedIn()) return;
  service.getServerTime(
      [setTime](DateTime time) {
        log::info("time success {}", time.toString());
        setTime(time);
      },
      [](const BackendFailure& f) { log::warn("time failed {}", f.message); });
}

// Saves only when logged in and under an identifier that is neither absent, "-" nor a guest's. The
// test stands here and not in writeUserData(), because cloudLoad() has to write the phone's
// profile while the old identifier may still be in place.
void backendManager::cloudSave(const PlayerData& player) {
  const std::string id = player.customerId.value_or("-");
  // "-": no device linked yet, so the account's profile may not be this phone's.
  if (!AccountBackends::service(engine()).loggedIn() || id == "-" || id.rfind("GUEST_HUNTER", 0) == 0) return;
  writeUserData(player);
}

void backendManager::writeUserData(const PlayerData& player) {
  AccountBackends::service(engine()).updateUserData(
      preparePlayerdata(player), [] { log::info("Successfully updated user data"); },
      [](const BackendFailure& f) { log::warn("Got error update user data {}", f.message); });
}

// Null when the component is gone or does not implement the interface, so callers test it each
// time.
LoginRequester* backendManager::requester() const { return dynamic_cast<LoginRequester*>(menu.get()); }
CloudProfileOwner* backendManager::owner() const { return dynamic_cast<CloudProfileOwner*>(player.get()); }

// The owner is looked up when the time arrives, not when it is asked for, as the component may be
// gone by then.
backendManager::SetTime backendManager::ownerClock() {
  return [self = Ref<backendManager>(this)](DateTime time) {
    if (self)
      if (auto* o = self->owner()) o->setServerTime(time);
  };
}

// The prefix differs from the guest one, so cloudSave() accepts this identifier.
std::string backendManager::newDeviceSecret() { return "DEVICE_" + Guid::newGuid(); }

void backendManager::loginWithEmail(const std::string& email, const std::string& password, Component& menuAsking,
                                    Component& local) {
  // Stored before the request goes out, since its callbacks look both up. A later login or
  // registration replaces them.
  menu = &menuAsking;
  player = &local;
  AccountBackends::service(engine()).loginWithEmail(
      email, password,
      [self = Ref<backendManager>(this)](const BackendLogin& login) {
        if (!self) return;
        if (auto* o = self->owner()) o->setAccountName(login.displayName);
        log::info("{}", login.displayName);
        // Success is not reported here: the menu hears of it from cloudLoad() or finishLogin(),
        // once the profile has been dealt with. Loading and the time request are both started
        // without waiting for each other.
        self->cloudLoad();
        self->getServerTime(self->ownerClock());
      },
      [self = Ref<backendManager>(this)](const BackendFailure& f) {
        log::warn("{}", f.code);
        if (self)
          if (auto* m = self->requester()) m->invokeLoginFailure(f.code);
      });
}

void backendManager::registerUser(const std::string& displayname, const std::string& email, const std::string& password,
                                  Component& menuAsking, Component& local) {
  menu = &menuAsking;
  player = &local;
  // Kept for the success callback, which gives the owner this name and not one from the answer.
  displayNameRegisted = displayname;
  AccountBackends::service(engine()).registerUser(
      displayname, email, password,
      [self = Ref<backendManager>(this)](const BackendLogin& login) {
        if (!self) return;
        log::info("{}", login.accountId);
        self->customerIdRegistered = newDeviceSecret();
        if (auto* o = self->owner()) o->setAccountName(self->displayNameRegisted);
        // The menu is told before the device link is answered; a link that fails later is only
        // logged.
        if (auto* m = self->requester()) m->invokeRegisterSuccess();
        self->linkDevice(self->customerIdRegistered);
        self->getServerTime(self->ownerClock());
      },
      [self = Ref<backendManager>(this)](const BackendFailure& f) {
        log::warn("{}", f.code);
        if (self)
          if (auto* m = self->requester()) m->invokeRegisterFailure(f.code);
      });
}

// The owner gets the secret as its account identifier only after the service confirms the link; a
// failed link leaves the identifier as it was.
void backendManager::linkDevice(const std::string& secret) {
  AccountBackends::service(engine()).linkCustomId(
      secret,
      [self = Ref<backendManager>(this), secret] {
        if (self)
          if (auto* o = self->owner()) o->setAccountId(secret);
        log::info("link success");
      },
      [](const BackendFailure& f) { log::warn("link failed {}", f.message); });
}

void backendManager::cloudLoad() {
  AccountBackends::service(engine()).getUserData(
      [self = Ref<backendManager>(this)](const UserData& data) {
        if (!self) return;
        auto equip = data.find("equip");
        log::info("Got user data: {}", equip == data.end() ? std::string() : equip->second);
        auto* o = self->owner();
        // The login itself went through, so the menu still hears of success, but no profile is
        // taken and no device is linked.
        if (!o) {
          if (auto* m = self->requester()) m->invokeLoginSuccess();
          return;
        }
        const PlayerData local = o->cloudProfile();
        // Starting from a copy of the phone's profile, values that are absent or unreadable in the
        // cloud, and fields that are not stored there at all, stay as they are on the phone.
        PlayerData stored = local;
        const bool blank = blankCloudCopy(data);
        // What an account with nothing stored holds is a new profile, not this phone's.
        if (blank) parseCloudData(stored, preparePlayerdata(ProfileDefaults::newProfile(DateTime::minValue())));
        // For a blank account the step above has already put a new profile's values in, so absent
        // entries do not bring in the phone's progress.
        parseCloudData(stored, data);
        auto* m = self->requester();
        // The question is put only if a menu can ask it, the account is blank and the phone has
        // something to lose; otherwise the stored profile is taken.
        if (!m || !blank || !hasProgress(local)) {
          self->finishLogin(std::move(stored));
          return;
        }
        log::info("the account's stored profile is blank; the player chooses which to keep");
        // Both profiles are captured by value because the answer may come long after this callback
        // has returned.
        m->chooseProfile([self, local, stored](bool takeAccounts) {
          if (!self) return;
          log::info("kept the {} profile", takeAccounts ? "account's" : "phone's");
          // Keeping the phone's profile writes it to the account at once, so that the account no
          // longer holds the blank one.
          if (!takeAccounts) self->writeUserData(local);
          self->finishLogin(takeAccounts ? stored : local);
        });
      },
      [self = Ref<backendManager>(this)](const BackendFailure& f) {
        log::warn("Got error retrieving user data: {}", f.message);
        // The form comes back, so the player can try again.
        if (self)
          if (auto* m = self->requester()) m->invokeProfileUnread();
      });
}

void backendManager::finishLogin(PlayerData profile) {
  // Only now is this device the account's: with the profile unread, a save would have written
  // the phone's over the account's.
  linkDevice(newDeviceSecret());
  // The profile is handed over before success is reported, so a menu that reads it then finds the
  // new one.
  if (auto* o = owner()) o->takeCloudProfile(std::move(profile));
  if (auto* m = requester()) m->invokeLoginSuccess();
}

// Blank means that each entry a new profile would store is either absent or equal to it. Empty
// data therefore counts as blank, one differing value does not, and unknown extra keys are
// ignored.
bool backendManager::blankCloudCopy(const UserData& data) {
  const UserData fresh = preparePlayerdata(ProfileDefaults::newProfile(DateTime::minValue()));
  return std::all_of(fresh.begin(), fresh.end(), [&](const auto& entry) {
    auto it = data.find(entry.first);
    return it == data.end() || it->second == entry.second;
  });
}

// Compares the stored strings, so a difference in a field that preparePlayerdata() leaves out does
// not count as progress.
bool backendManager::hasProgress(const PlayerData& player) {
  return preparePlayerdata(player) != preparePlayerdata(ProfileDefaults::newProfile(DateTime::minValue()));
}

backendManager::UserData backendManager::preparePlayerdata(const PlayerData& player) {
  // Armour 2, weapon 5, skills 1 and 4 and one item 3 give "A2-W5-S1-S4-I3". The other lists begin
  // with a dash, which pieces() drops on reading.
  std::string equip = "A" + std::to_string(player.equipedArmor) + "-W" + std::to_string(player.equipedWeapon);
  appendCodes(equip, "-S", player.skillsEquipped);
  // -1 marks an empty slot and has to be left out: "-I-1" would be cut into "I" and "1", and an
  // "I" without a number fails the whole value.
  for (int item : player.itemsEquipped)
    if (item != -1) equip += "-I" + std::to_string(item);
  std::string own;
  appendCodes(own, "-A", player.armorOWned);
  appendCodes(own, "-W", player.weaponOwned);
  appendCodes(own, "-S", player.skillsOwned);
  appendCodes(own, "-I", player.itemsOwned);
  std::string craft;
  appendCodes(craft, "-A", player.craftableArmor);
  appendCodes(craft, "-W", player.craftableWpn);
  appendCodes(craft, "-I", player.craftableItm);
  std::string map;
  // A map's place in this array gives its digit, so hunt 12 of the third map becomes "-3M12". The
  // array in parseCloudData() has to keep the same order.
  const std::vector<int>* maps[] = {&player.map1AvaHunt, &player.map2AvaHunt, &player.map3AvaHunt, &player.map4AvaHunt,
                                    &player.map5AvaHunt, &player.map6AvaHunt, &player.map7AvaHunt};
  for (std::size_t m = 0; m < 7; ++m)
    for (int h : *maps[m]) map += "-" + std::to_string(m + 1) + "M" + std::to_string(h);
  return {{"equip", equip},
          {"own", own},
          {"craft", craft},
          {"material", amounts(player.materialOwned)},
          {"bait", amounts(player.baitOwned)},
          {"map", map},
          {"tutorialState", std::to_string(player.tutorialState)}};
}

// Each value stands on its own: one that is absent or unreadable leaves its fields alone while the
// others are still applied. An empty value is a readable one and clears the lists it stands for.
void backendManager::parseCloudData(PlayerData& player, std::optional<std::string_view> equipedInfo,
                                    std::optional<std::string_view> ownedInfo,
                                    std::optional<std::string_view> craftable, std::optional<std::string_view> material,
                                    std::optional<std::string_view> bait, std::optional<std::string_view> map,
                                    std::optional<std::string_view> tutorialState) {
  if (!equipedInfo) {
    missing("equip");
  } else {
    std::array<std::vector<int>, 4> lists;  // armour, weapon, skills, items
    if (readTagged("equip", *equipedInfo, std::array{'A', 'W', 'S', 'I'}, lists)) {
      // The last armour and weapon pieces win; a value without one keeps what is worn.
      if (!lists[0].empty()) player.equipedArmor = lists[0].back();
      if (!lists[1].empty()) player.equipedWeapon = lists[1].back();
      player.skillsEquipped = std::move(lists[2]);
      // Filled up to three slots with -1, which makes up for the empty slots left out when saving.
      player.itemsEquipped = std::move(lists[3]);
      while (player.itemsEquipped.size() < 3) player.itemsEquipped.push_back(-1);
    }
  }
  if (!ownedInfo) {
    missing("own");
  } else {
    std::array<std::vector<int>, 4> lists;
    if (readTagged("own", *ownedInfo, std::array{'A', 'W', 'S', 'I'}, lists)) {
      player.armorOWned = std::move(lists[0]);
      player.weaponOwned = std::move(lists[1]);
      player.skillsOwned = std::move(lists[2]);
      player.itemsOwned = std::move(lists[3]);
    }
  }
  if (!craftable) {
    missing("craft");
  } else {
    std::array<std::vector<int>, 3> lists;
    // The tags start with W here and not with A, so lists[0] holds weapons and lists[1] armour.
    if (readTagged("craft", *craftable, std::array{'W', 'A', 'I'}, lists)) {
      player.craftableWpn = std::move(lists[0]);
      player.craftableArmor = std::move(lists[1]);
      player.craftableItm = std::move(lists[2]);
    }
  }
  if (!material)
    missing("material");
  else if (auto read = readAmounts("material", *material))
    player.materialOwned = std::move(*read);
  if (!bait)
    missing("bait");
  else if (auto read = readAmounts("bait", *bait))
    player.baitOwned = std::move(*read);
  if (!map) {
    missing("map");
  } else {
    std::array<std::vector<int>, 7> lists;
    bool good = true;
    for (auto piece : pieces(*map)) {
      // Pieces not shaped like a digit from 1 to 7 followed by 'M' are skipped, such as "8M1";
      // "3M" passes this test but fails on its absent number.
      if (piece.size() < 2 || piece[1] != 'M' || piece[0] < '1' || piece[0] > '7') continue;
      auto h = integer(piece.substr(2));
      if (!h) {
        log::error("cloud data \"map\": \"{}\" is not a number; the local values are kept", piece);
        good = false;
        break;
      }
      lists[static_cast<std::size_t>(piece[0] - '1')].push_back(*h);
    }
    // The seven lists are replaced together or not at all. A map without a piece in the value ends
    // up with an empty list.
    if (good) {
      std::vector<int>* maps[] = {&player.map1AvaHunt, &player.map2AvaHunt, &player.map3AvaHunt, &player.map4AvaHunt,
                                  &player.map5AvaHunt, &player.map6AvaHunt, &player.map7AvaHunt};
      for (std::size_t m = 0; m < 7; ++m) *maps[m] = std::move(lists[m]);
    }
  }
  if (!tutorialState) {
    missing("tutorialState");
  } else if (auto t = integer(*tutorialState)) {
    player.tutorialState = *t;
  } else {
    log::error("cloud data \"tutorialState\": \"{}\" is not a number; the local value is kept", *tutorialState);
  }
}

void backendManager::parseCloudData(PlayerData& player, const UserData& data) {
  // The views point into data, which outlives the call they are passed to. An absent key gives
  // nullopt, unlike a key with an empty value.
  auto value = [&](const char* key) -> std::optional<std::string_view> {
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    return it->second;
  };
  parseCloudData(player, value("equip"), value("own"), value("craft"), value("material"), value("bait"), value("map"),
                 value("tutorialState"));
}

std::string backendManager::redacted(std::string_view customerId) {
  // At most half of an identifier is shown, and never more than 16 characters: 8 characters are
  // hidden entirely, 20 show 10, and 40 show 16.
  if (customerId.size() <= kShownPrefix / 2) return "(hidden)";
  return std::string(customerId.substr(0, std::min(kShownPrefix, customerId.size() / 2))) + "...";
}

}  // namespace tf
