#include "engine/platform/DebugOverlay.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <algorithm>

namespace tf {
namespace {
constexpr float kLineHeight = 22;  // pixels at 720 lines; it scales with the screen height
constexpr float kMargin = 8;
constexpr float kWidth = 300;
constexpr int kLines = 4;        // as many as lines() gives
constexpr int kOrder = 1 << 30;  // over every canvas
}  // namespace

DebugOverlay::DebugOverlay(Engine& engine) : engine_(engine) {
  // After the fixed steps and before drawing, so the count is this frame's.
  sampleHook_ = engine.addHook(Engine::Phase::Animation, [this] {
    const long long now = engine_.time().fixedStepCount();
    stepsThisFrame_ = static_cast<int>(now - stepsAtLastFrame_);
    stepsAtLastFrame_ = now;
  });
  stepsAtLastFrame_ = engine.time().fixedStepCount();
  contributor_ = RenderSystem::of(engine).addContributor([this](RenderList& list) {
    if (!visible_) return;
    const Rect at = box();
    const float scale = at.height / (kLineHeight * static_cast<float>(kLines) + kMargin);
    const float lineHeight = kLineHeight * scale, margin = kMargin * scale;
    DrawItem& panel = list.items.emplace_back();
    panel.space = DrawSpace::Screen;
    panel.overlay = true;
    panel.sortingOrder = kOrder;
    const Color shade{0, 0, 0, 0.6f};
    panel.mesh.addQuad({at.min(), shade, {}}, {{at.x + at.width, at.y}, shade, {}}, {at.max(), shade, {}},
                       {{at.x, at.y + at.height}, shade, {}});
    const std::vector<std::string> text = lines();
    for (std::size_t i = 0; i < text.size(); ++i) {
      DrawItem& line = list.items.emplace_back();
      line.space = DrawSpace::Screen;
      line.overlay = true;
      line.sortingOrder = kOrder;
      const Rect row{at.x + margin, at.y + at.height - margin / 2 - lineHeight * static_cast<float>(i + 1),
                     at.width - 2 * margin, lineHeight};
      line.text = TextDraw{text[i], lineHeight * 0.75f,        Color{1, 1, 0.6f, 1},
                           row,     TextAlignment::MiddleLeft, lineHeight * 0.5f};
    }
  });
}

// The bottom right corner, low over the ground: the HUD keeps its bars, pause button, monster
// panels and trackers along the top and the sides, and its item bar at the bottom centre.
Rect DebugOverlay::box() const {
  const Vec2 screen = Input::of(engine_).screenSize();
  const float scale = std::max(0.75f, screen.y / 720);  // low enough to stay under the ground line
  const float width = kWidth * scale, height = (kLineHeight * static_cast<float>(kLines) + kMargin) * scale;
  const float margin = kMargin * scale;
  return {screen.x - margin - width, margin, width, height};
}

DebugOverlay::~DebugOverlay() {
  engine_.removeHook(sampleHook_);
  RenderSystem::of(engine_).removeContributor(contributor_);
}

std::vector<std::string> DebugOverlay::lines() const {
  const float dt = engine_.time().unscaledDeltaTime();
  return {
      fmt::format("frame {:.1f} ms ({:.0f} fps)", dt * 1000, dt > 0 ? 1 / dt : 0.0f),
      fmt::format("fixed steps {}", stepsThisFrame_),
      fmt::format("objects {}", engine_.scene().objectCount()),
      fmt::format("network {}", networkState()),
  };
}

std::string DebugOverlay::networkState() const {
  const auto* net = engine_.scene().findObjectOfType<net::NetworkManager>();
  if (!net) return "none";
  if (net->isServerActive())
    return fmt::format("{}, {} objects", net->hasLocalClient() ? "host" : "server", net->objectCount());
  if (net->isClientConnected()) return fmt::format("client, connected, {} objects", net->objectCount());
  if (net->isClientActive()) return "client, connecting";
  return "offline";
}

}  // namespace tf
