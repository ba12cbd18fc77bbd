#pragma once
// What the progression needs of the home screen: the local player's story and skill fields, the
// named buttons it marks, the tutorial menu's message, the menus' panels the hub tutorials lay
// their overlays on, opening a menu, the training hunt's start and applying the worn
// equipment's statistics.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tf {

class GameObject;

class StoryHome {
 public:
  struct Profile {
    int& tutorialState;
    std::vector<int>& skillsOwned;
    std::vector<int>& skillsEquipped;
    const std::vector<std::optional<std::string>>& huntSearch;
  };

  virtual ~StoryHome() = default;
  // None without a local player.
  virtual std::optional<Profile> storyProfile() = 0;
  // The home screen's descendant of that name, null when it has none.
  virtual GameObject* namedControl(const std::string& name) = 0;
  // The tutorial menu's message text (its child 1's child 0), null when the screen has none.
  virtual GameObject* tutorialMessage() = 0;
  // The panel of home menu `mode`, null when the screen has none.
  virtual GameObject* menuPanel(int mode) = 0;
  virtual void openMenu(int mode) = 0;
  // Starts the hunt of the map's hunt card `child` alone, as its start control would.
  virtual void startMapCardAlone(std::size_t child) = 0;
  virtual void applyWornStatistics() = 0;
};

}  // namespace tf
