#pragma once
// The whole-game bot in the skills menu: while the open pages allow more equipped skills than
// are equipped, it taps a skill that is not equipped yet.
#include "app/play/HubTask.h"

namespace tf::app {

class SkillTask final : public HubTask {
 public:
  static constexpr int kSkillsMenu = 3;

  const char* name() const override { return "skills"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  enum class Stage { Open, Equip, Close };
  Stage stage_ = Stage::Open;
  int tries_ = 0;
  int equippedBefore_ = -1;  // the equipped count before the last tap; -1 with none pending
};

}  // namespace tf::app
