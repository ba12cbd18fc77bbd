#pragma once
// The whole-game bot in the monster book, once a run: the bait category, the first entry's
// information box, and the box closed again.
#include "app/play/HubTask.h"

namespace tf::app {

class BookTask final : public HubTask {
 public:
  static constexpr int kBookMenu = 9;
  static constexpr int kBaitCategory = 1;

  const char* name() const override { return "book"; }
  void begin(BotContext& c) override;
  Step step(BotContext& c) override;

 private:
  enum class Stage { Open, Category, Entry, Read, Close };
  Stage stage_ = Stage::Open;
  int tries_ = 0;
  bool read_ = false;  // an entry has been read on this run
};

}  // namespace tf::app
