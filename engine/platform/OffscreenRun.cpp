/*
 * Draws a set number of engine frames into an in-memory target and writes the last one as a PNG.
 * The target must exist before the backend that draws through it, and the pixels are captured
 * before that backend is detached.
 */
#include "engine/platform/OffscreenRun.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/NullInputSource.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/Screenshot.h"
#include "engine/render/sdl/SdlRenderBackend.h"

namespace tf {

bool OffscreenRun::screenshot(Engine& engine, Vec2 size, int frames, const std::filesystem::path& file,
                              const FontFace& font) {
  OffscreenTarget target(static_cast<int>(size.x), static_cast<int>(size.y));
  if (!target.valid()) return false;
  Input::of(engine).setSource(std::make_shared<NullInputSource>(size));
  RenderSystem& render = RenderSystem::of(engine);
  render.setBackend(std::make_shared<SdlRenderBackend>(target.renderer(), engine.config().assetRoot, font));
  engine.runFrames(frames);
  const auto shot = Screenshot::capture(target.renderer());
  render.setBackend(nullptr);  // its textures belong to the target, which goes now
  // The backend is already detached here, so a failed capture or write returns without leaving the
  // engine tied to the target.
  if (!shot || !shot->writePng(file)) return false;
  log::info("screenshot: {} frames at {}x{} written to {}", frames, shot->width(), shot->height(), file.string());
  return true;
}

}  // namespace tf
