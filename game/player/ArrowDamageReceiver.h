#pragma once
// A monster as the host sees a co-op hunter's arrow damage arrive by command.
namespace tf {

class ArrowDamageReceiver {
 public:
  virtual ~ArrowDamageReceiver() = default;
  virtual void loseHitPoints(int damage) = 0;
};

}  // namespace tf
