/*
 * Fills the settings card from the player's profile and carries the volume and language chosen
 * there back into it. The profile and the language tables are both reached through home->manager
 * and looked up anew on each call, so a method skips what it cannot reach. settingStart and
 * setLanguage share relabelCard, which keeps the rank name and the login label the same whether
 * the menu opens or the language changes.
 */
#include "game/hub/settingUI.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"

#include <string>

namespace tf {
namespace {
constexpr int kLanguages = 4;
constexpr int kLoginEntryText = 3;  // the setting text that labels the login entry
// Labels are wired in the scene, so one left unset is skipped and the rest of the card is still
// filled.
void show(const Ref<Text>& label, const std::string& s) {
  if (label) label->setText(s);
}
}  // namespace

void settingUI::reflect(Reflector& r) {
  r.field("home", home);
  r.field("nameOfPlayer", nameOfPlayer);
  r.field("moneyAMount", moneyAMount);
  r.field("armorText", armorText);
  r.field("weaponText", weaponText);
  r.field("rankText", rankText);
  r.field("CurrentIcon", CurrentIcon);
  r.field("currentRank", currentRank);
  r.field("skillsSprite", skillsSprite);
  r.field("login", login);
  r.field("soundVolue", soundVolue);
  r.field("iconButtonTexts", iconButtonTexts);
  r.field("huntButtonTexts", huntButtonTexts);
  r.field("craftTexts", craftTexts);
  r.field("skillTexts1", skillTexts1);
  r.field("skillTexts2", skillTexts2);
  r.field("skillTexts3", skillTexts3);
  r.field("headerTexts", headerTexts);
  r.field("lobbyTexts", lobbyTexts);
  r.field("loginMenuTexts", loginMenuTexts);
  r.field("settingTexts", settingTexts);
  r.field("cardTexts", cardTexts);
  r.field("loginPageTexts", loginPageTexts);
  r.records("fixedTexts", fixedTexts);
  r.cue("soundadjust", &settingUI::soundadjust);
  r.cue("setLanguage", &settingUI::setLanguage);
}

// A non-null result also proves that home and home->manager are set; settingStart relies on this
// when it reads home without a check of its own.
PlayerState* settingUI::player() const { return home && home->manager ? home->manager->getPlayer() : nullptr; }
LanguageManger* settingUI::language() const {
  return home && home->manager ? home->manager->LanguageManger.get() : nullptr;
}

// 6 skills give 1, 7 give 2, 12 still give 2 and 13 give 3. The result stays within 1 to 3, so
// rank - 1 can serve as an index into skillsSprite.
int settingUI::rankOf(std::size_t ownedSkills) { return ownedSkills > 12 ? 3 : ownedSkills > 6 ? 2 : 1; }

void settingUI::settingStart() {
  PlayerState* local = player();
  if (!local) return;
  if (soundVolue) soundVolue->setValue(local->soundvolume);
  show(nameOfPlayer, local->playerName.value_or(""));
  // Looked up with find, so a profile without a money entry shows 0 and gains no entry from being
  // displayed.
  int money = 0;
  if (local->materialowned)
    if (auto it = local->materialowned->find(ProfileDefaults::kMoneyKey); it != local->materialowned->end())
      money = it->second;
  show(moneyAMount, std::to_string(money));
  // The last two digits pick the picture: 203 gives 3. A negative remainder becomes a huge size_t,
  // fails the size check and leaves the picture as it was.
  const auto armour = static_cast<std::size_t>(local->equipedArmor % 100);
  if (CurrentIcon && armour < home->equipment.size()) CurrentIcon->setSprite(home->equipment[armour]);
  show(armorText, std::to_string(local->armorOWned.size()) + "/" + std::to_string(home->armorInfo.size()));
  show(weaponText, std::to_string(local->weaponOwned.size()) + "/" + std::to_string(home->weaponInfo.size()));
  const int rank = rankOf(local->skillsOwned.size());
  if (currentRank && static_cast<std::size_t>(rank) <= skillsSprite.size())
    currentRank->setSprite(skillsSprite[static_cast<std::size_t>(rank - 1)]);
  relabelCard(*local);
  if (login) {
    GameObject* entry = login->gameObject().parent();
    // An unset name does not equal "GUEST", so the entry is hidden then too.
    if (entry) entry->setActive(local->playerName == "GUEST");
  }
}

void settingUI::relabelCard(const PlayerState& local) {
  const LanguageManger* tables = language();
  if (!tables) return;
  show(rankText, tables->getRankText(rankOf(local.skillsOwned.size())));
  show(login, tables->getSettingText(kLoginEntryText));
}

void settingUI::soundadjust(float value) {
  AudioSystem::of(engine()).setListenerVolume(value);
  // The volume has already changed by now; without a profile it is just not remembered.
  if (PlayerState* local = player()) local->soundvolume = value;
}

void settingUI::setLanguage(int index) {
  PlayerState* local = player();
  // Another number would send the next start after catalogues that do not exist.
  if (local && index >= 1 && index <= kLanguages) local->languageindex = index;
  // The profile is written before this check, so a valid choice is kept even when there are no
  // tables to relabel from.
  LanguageManger* tables = language();
  if (!tables) {
    log::warn("settings: no language tables to set language {} from", index);
    return;
  }
  // The tables change language first, ahead of the calls that hand them the labels.
  tables->setLanguage(index);
  tables->updateHomeMenu(iconButtonTexts);
  tables->updateHuntMenu(huntButtonTexts);
  tables->updateCraftMenu(craftTexts);
  tables->updateskillMenu(skillTexts1, skillTexts2, skillTexts3);
  tables->updateHeaders(headerTexts);
  tables->setLobby(lobbyTexts);
  tables->setLoginMenu(loginMenuTexts);
  tables->updateSettingTexts(settingTexts);
  tables->updateSettingCard(cardTexts);
  tables->updateLoginPage(loginPageTexts);
  tables->updateLabels(fixedTexts);
  // The rank name depends on the owned skills as well as on the language, so these texts are
  // redone apart and only when there is a profile.
  if (local) relabelCard(*local);
}

}  // namespace tf
