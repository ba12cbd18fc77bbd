/*
 * Turns calls on the handle into changes of a state shared with the house service, which acts on
 * them and sends the events at its next step.
 */
#include "engine/services/HouseRewardedAdvert.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/HouseAdvertState.h"

namespace tf {

HouseRewardedAdvert::HouseRewardedAdvert(std::shared_ptr<HouseAdvertState> state) : state_(std::move(state)) {}

HouseRewardedAdvert::~HouseRewardedAdvert() {
  // Keeps events already queued from going out and has the service's next step drop the state.
  state_->detached = true;
  state_->events = {};
  if (GameObject* card = state_->card.get()) card->scene().destroy(*card);
}

void HouseRewardedAdvert::load(const AdRequest&) {
  if (state_->phase != HouseAdvertState::Phase::Created) return;  // an advert loads once
  state_->phase = HouseAdvertState::Phase::Loading;
  state_->timing = false;
}

bool HouseRewardedAdvert::isLoaded() const { return state_->phase == HouseAdvertState::Phase::Loaded; }

void HouseRewardedAdvert::show() {
  // The service answers on its next step: shown when loaded, a show failure otherwise.
  if (state_->phase == HouseAdvertState::Phase::Loaded) {
    state_->phase = HouseAdvertState::Phase::Showing;
    // Makes the next step build the card and start a fresh countdown.
    state_->timing = false;
  } else if (state_->phase != HouseAdvertState::Phase::Showing) {
    ++state_->refusedShows;
  }
}

}  // namespace tf
