#pragma once
// Watches the road of each hunt from outside, as the whole-game bot plays it: the map coming
// up after the bot's start press, the win or loss banner (or a quit from the pause menu, or the
// end of the guided first hunt), and the way home; and writes it into the record.
namespace tf {
class Engine;
class UiManager;
}  // namespace tf

namespace tf::app {

class PlayRecord;

class HuntWatch {
 public:
  HuntWatch(Engine& engine, UiManager& ui, PlayRecord& record) : engine_(engine), ui_(ui), record_(record) {}

  void update(double gameTime);
  // The time is up: a hunt still running stays unfinished, with its seconds so far.
  void finish(double gameTime);
  bool inHunt() const { return inHunt_; }
  bool ended() const { return ended_; }  // the win or loss banner is up
  double secondsIn(double gameTime) const { return inHunt_ ? gameTime - began_ : 0; }

 private:
  Engine& engine_;
  UiManager& ui_;
  PlayRecord& record_;
  bool inHunt_ = false, ended_ = false;
  bool guided_ = false;  // the hunt is the guided first hunt, which ends home with no banner
  double began_ = 0;
};

}  // namespace tf::app
