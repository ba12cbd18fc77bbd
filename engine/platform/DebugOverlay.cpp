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
constexpr float kLineHeight = 22;  // pixels at 720 lines; larger screens scale it up
constexpr float kMargin = 8;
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
    const Vec2 screen = Input::of(engine_).screenSize();
    const float scale = std::max(1.0f, screen.y / 720);
    const float lineHeight = kLineHeight * scale, margin = kMargin * scale;
    const std::vector<std::string> text = lines();
    const Rect box{margin, screen.y - margin - lineHeight * text.size() - margin, 360 * scale,
                   lineHeight * text.size() + margin};
    DrawItem& panel = list.items.emplace_back();
    panel.space = DrawSpace::Screen;
    panel.overlay = true;
    panel.sortingOrder = kOrder;
    const Color shade{0, 0, 0, 0.6f};
    panel.mesh.addQuad({box.min(), shade, {}}, {{box.x + box.width, box.y}, shade, {}}, {box.max(), shade, {}},
                       {{box.x, box.y + box.height}, shade, {}});
    for (std::size_t i = 0; i < text.size(); ++i) {
      DrawItem& line = list.items.emplace_back();
      line.space = DrawSpace::Screen;
      line.overlay = true;
      line.sortingOrder = kOrder;
      const Rect at{box.x + margin, box.y + box.height - lineHeight * (i + 1), box.width - 2 * margin, lineHeight};
      line.text = TextDraw{text[i], lineHeight * 0.75f, Color{1, 1, 0.6f, 1}, at, TextAlignment::MiddleLeft};
    }
  });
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
