#include "game/hub/UnsavedProfileNotice.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ProfileFile.h"

namespace tf {

void UnsavedProfileNotice::show(GameObject& hub) {
  Engine& engine = hub.scene().engine();
  if (!engine.slot<ProfileFile::Settings>().damagedInPlace) return;
  const auto file = ProfileFile::path(engine);
  Scene& scene = hub.scene();
  GameObject& strip = scene.createGameObject("UnsavedProfileNotice", &hub);
  auto& rt = strip.addComponent<RectTransform>();
  // Pivot in the middle, where the label's own middle sits.
  constexpr float kHeight = 150;
  rt.setAnchors({0, 0}, {1, 0});
  rt.setSizeDelta({0, kHeight});
  rt.setAnchoredPosition({0, kHeight / 2});
  auto& backdrop = strip.addComponent<Image>();
  backdrop.setColor({0.45f, 0.08f, 0.06f, 0.92f});
  backdrop.setRaycastTarget(false);  // a warning, not a wall: the hub stays usable under it

  GameObject& label = scene.createGameObject("Text", &strip);
  auto& lrt = label.addComponent<RectTransform>();
  lrt.setAnchors({0, 0}, {1, 1});
  lrt.setSizeDelta({-48, -12});
  auto& text = label.addComponent<Text>();
  text.setText("Progress is not being saved: the damaged save file " + (file ? file->string() : std::string("?")) +
               " could not be moved aside. Move it away and restart to save again.");
  text.setFontSize(28);
  text.setAlignment(TextAlignment::MiddleCenter);
  text.setColor({1, 0.95f, 0.88f, 1});
  text.setRaycastTarget(false);
}

}  // namespace tf
