#include "engine/services/HouseAdvertService.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/HouseAdvertCard.h"
#include "engine/services/HouseAdvertState.h"
#include "engine/services/HouseRewardedAdvert.h"

#include <algorithm>

namespace tf {

struct HouseAdvertService::Core {
  Engine* engine = nullptr;
  HouseAdvertSettings settings;
  HouseAdvertTexts texts;
  std::vector<std::shared_ptr<HouseAdvertState>> adverts;
  std::vector<std::function<void()>> initialized;

  // Events go out after the whole step, so a handler that makes or drops adverts never
  // changes the list being stepped.
  using Event = std::function<void()>;

  void step(float dt) {
    std::vector<Event> out;
    for (auto& done : initialized) out.push_back(std::move(done));
    initialized.clear();
    std::erase_if(adverts, [](const auto& a) { return a->detached; });
    for (const auto& a : adverts) stepOne(a, dt, out);
    for (auto& e : out) e();
  }

  template <class F> static Event later(const std::shared_ptr<HouseAdvertState>& a, F&& call) {
    return [w = std::weak_ptr<HouseAdvertState>(a), call = std::forward<F>(call)] {
      auto s = w.lock();
      if (!s || s->detached) return;
      RewardedAdvertEvents handlers = s->events;  // a handler may drop its own advert
      call(handlers);
    };
  }

  void stepOne(const std::shared_ptr<HouseAdvertState>& a, float dt, std::vector<Event>& out) {
    using Phase = HouseAdvertState::Phase;
    for (; a->refusedShows > 0; --a->refusedShows)
      out.push_back(later(a, [](RewardedAdvertEvents& e) {
        if (e.failedToShow) e.failedToShow("the house advert is not loaded");
      }));
    switch (a->phase) {
      case Phase::Created:
      case Phase::Loaded:
      case Phase::Closed: return;
      case Phase::Loading:
        if (!a->timing) {
          a->timing = true;
          a->timer = settings.loadDelay;
          return;  // a load never completes in the frame that asked for it
        }
        a->timer -= dt;
        if (a->timer > 0) return;
        if (settings.available) {
          a->phase = Phase::Loaded;
          out.push_back(later(a, [](RewardedAdvertEvents& e) {
            if (e.loaded) e.loaded();
          }));
        } else {
          a->phase = Phase::Closed;  // a failed advert is spent; the owner makes a new one
          out.push_back(later(a, [](RewardedAdvertEvents& e) {
            if (e.failedToLoad) e.failedToLoad("no house advert available");
          }));
        }
        return;
      case Phase::Showing: stepShowing(a, dt, out); return;
    }
  }

  void stepShowing(const std::shared_ptr<HouseAdvertState>& a, float dt, std::vector<Event>& out) {
    if (!a->timing) {
      a->timing = true;
      a->timer = settings.length;
      std::weak_ptr<HouseAdvertState> w = a;
      HouseAdvertCard& card = HouseAdvertCard::create(engine->scene(), texts, [w] {
        if (auto s = w.lock()) s->closeRequested = true;
      });
      card.setCountdown(a->timer, false);
      a->card = &card.gameObject();
      out.push_back(later(a, [](RewardedAdvertEvents& e) {
        if (e.opening) e.opening();
      }));
      return;
    }
    // A card destroyed by anyone else counts as closed, or the owner would wait for ever.
    if (a->closeRequested || !a->card) {
      a->phase = HouseAdvertState::Phase::Closed;
      if (GameObject* card = a->card.get()) engine->scene().destroy(*card);
      out.push_back(later(a, [](RewardedAdvertEvents& e) {
        if (e.closed) e.closed();
      }));
      return;
    }
    a->timer -= dt;
    if (a->timer <= 0 && !a->rewarded) {
      a->rewarded = true;
      out.push_back(later(a, [](RewardedAdvertEvents& e) {
        if (e.earnedReward) e.earnedReward(AdReward{"Reward", 1});
      }));
    }
    if (auto* card = a->card->getComponent<HouseAdvertCard>()) card->setCountdown(a->timer, a->rewarded);
  }
};

HouseAdvertService::HouseAdvertService(Engine& engine, HouseAdvertSettings settings, HouseAdvertTexts texts)
    : core_(std::make_shared<Core>()) {
  core_->engine = &engine;
  core_->settings = settings;
  core_->texts = std::move(texts);
  // The engine may outlive this service (or the other way round at teardown): the hook only
  // holds a weak link and never has to be removed.
  engine.addHook(Engine::Phase::Input, [w = std::weak_ptr<Core>(core_)] {
    if (auto c = w.lock()) c->step(c->engine->time().unscaledDeltaTime());
  });
}

HouseAdvertService::~HouseAdvertService() = default;

void HouseAdvertService::initialize(std::function<void()> done) {
  if (done) core_->initialized.push_back(std::move(done));
}

std::unique_ptr<RewardedAdvert> HouseAdvertService::createRewarded(const std::string& unitId,
                                                                   RewardedAdvertEvents events) {
  auto state = std::make_shared<HouseAdvertState>();
  state->unitId = unitId;
  state->events = std::move(events);
  core_->adverts.push_back(state);
  return std::make_unique<HouseRewardedAdvert>(state);
}

HouseAdvertSettings& HouseAdvertService::settings() { return core_->settings; }

}  // namespace tf
