/*
 * Builds the strip as a child of the hub object: a coloured image with a stretched label inside,
 * neither of which takes raycasts, and returns the strip.
 */
#include "game/hub/NoticeStrip.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tf {

GameObject& NoticeStrip::show(GameObject& hub, const std::string& name, const std::string& text, Color backdrop) {
  Scene& scene = hub.scene();
  GameObject& strip = scene.createGameObject(name, &hub);
  auto& rt = strip.addComponent<RectTransform>();
  // Pivot in the middle, where the label's own middle sits.
  constexpr float kHeight = 150;
  // Anchored along the parent's bottom edge at full width; raising the middle pivot by half of
  // 150, so 75, sets the strip's lower edge on that line.
  rt.setAnchors({0, 0}, {1, 0});
  rt.setSizeDelta({0, kHeight});
  rt.setAnchoredPosition({0, kHeight / 2});
  auto& image = strip.addComponent<Image>();
  image.setColor(backdrop);
  image.setRaycastTarget(false);  // a word to the player, not a wall

  GameObject& label = scene.createGameObject("Text", &strip);
  auto& lrt = label.addComponent<RectTransform>();
  lrt.setAnchors({0, 0}, {1, 1});
  // With stretched anchors a negative size is an inset: 24 units at left and right, 6 at top and
  // bottom.
  lrt.setSizeDelta({-48, -12});
  auto& words = label.addComponent<Text>();
  words.setText(text);
  words.setFontSize(28);
  words.setAlignment(TextAlignment::MiddleCenter);
  words.setColor({1, 0.95f, 0.88f, 1});
  words.setRaycastTarget(false);
  return strip;
}

}  // namespace tf
