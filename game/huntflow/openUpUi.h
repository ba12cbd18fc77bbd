#pragma once
// On the win and loss banners: once shown, the banner grows to full size, holds, folds away and
// opens the menu as the result screen (mode 0 after a win, 2 after a loss).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

class IngameMenu;

class openUpUi : public Component {
 public:
  Ref<IngameMenu> menu;
  int mode = 0;  // the menu mode the banner leads to

  openUpUi();
  ~openUpUi() override;

  void reflect(Reflector& r) override;
  void onEnable() override;

 private:
  Routine open();
};

}  // namespace tf
