#pragma once
namespace tf {

// A widget that can be the event system's current selection (a pressed button stays selected,
// and shows it, until the selection moves or is cleared).
class Selectable {
 public:
  virtual ~Selectable() = default;
  virtual bool canBeSelected() const = 0;
  virtual void onSelect() {}
  virtual void onDeselect() {}
};

}  // namespace tf
