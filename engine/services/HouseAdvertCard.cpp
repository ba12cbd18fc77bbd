/*
 * Builds the advert card as a tree of scene objects and keeps its countdown text current. The card
 * neither keeps time nor removes itself: its owner feeds it the seconds left and hears of a close
 * through the callback given to create.
 */
#include "engine/services/HouseAdvertCard.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace tf {
namespace {
// Anchors on the parent's opposite corners with no extra size make the object cover its parent
// exactly.
RectTransform& stretch(GameObject& go) {
  auto& rt = go.addComponent<RectTransform>();
  rt.setAnchors({0, 0}, {1, 1});
  rt.setSizeDelta({0, 0});
  return rt;
}

GameObject& label(Scene& scene, GameObject& parent, const char* name, Vec3 at, Vec2 size, const std::string& s,
                  float fontSize) {
  GameObject& go = scene.createGameObject(name, &parent);
  go.transform().setLocalPosition(at);
  go.addComponent<RectTransform>().setSizeDelta(size);
  auto& t = go.addComponent<Text>();
  t.setText(s);
  t.setFontSize(fontSize);
  t.setAlignment(TextAlignment::MiddleCenter);
  t.setColor({0.96f, 0.93f, 0.85f, 1});
  // Otherwise the "X", which covers the whole close control, could take the taps meant for the
  // button beneath.
  t.setRaycastTarget(false);
  return go;
}
}  // namespace

HouseAdvertCard& HouseAdvertCard::create(Scene& scene, const HouseAdvertTexts& texts, std::function<void()> onClose) {
  GameObject& go = scene.createGameObject("HouseAdvert");
  auto& canvas = go.addComponent<Canvas>();
  canvas.setSortingOrder(1000);  // over every screen of the game
  go.addComponent<RectTransform>();
  auto& card = go.addComponent<HouseAdvertCard>();
  card.onClose_ = std::move(onClose);
  card.texts_ = texts;

  GameObject& backdrop = scene.createGameObject("Backdrop", &go);
  stretch(backdrop);
  backdrop.addComponent<Image>().setColor({0.08f, 0.06f, 0.05f, 0.97f});
  label(scene, go, "Title", {0, 180, 0}, {1400, 160}, texts.title, 96);
  label(scene, go, "Message", {0, 20, 0}, {1400, 120}, texts.message, 40);
  // Stays blank until the first setCountdown.
  card.countdown_ = &label(scene, go, "Countdown", {0, -200, 0}, {800, 80}, "", 44);

  GameObject& close = scene.createGameObject("Close", &go);
  close.transform().setLocalPosition({860, 440, 0});
  close.addComponent<RectTransform>().setSizeDelta({110, 110});
  close.addComponent<Image>().setColor({0.35f, 0.25f, 0.18f, 1});
  close.addComponent<Button>().addListener([&card] { card.close(); });
  label(scene, close, "Label", {0, 0, 0}, {110, 110}, "X", 56);
  return card;
}

void HouseAdvertCard::setCountdown(float secondsLeft, bool rewarded) {
  // Rounds up, so 4.2 shows 5 and 0 appears only once the time is up.
  shownSeconds_ = secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft)) : 0;
  rewardShown_ = rewarded;
  if (GameObject* go = countdown_.get())
    if (auto* t = go->getComponent<Text>()) t->setText(rewarded ? texts_.earned : texts_.countdownText(shownSeconds_));
}

// Leaves the card standing; the house service's callback just sets a flag, and its next step
// destroys the card.
void HouseAdvertCard::close() {
  if (onClose_) onClose_();
}

}  // namespace tf
