/*
 * Puts a strip on the hub that names the damaged save file, but only while the profile settings in
 * the engine's slot have damagedInPlace set.
 */
#include "game/hub/UnsavedProfileNotice.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/data/ProfileFile.h"
#include "game/hub/NoticeStrip.h"

namespace tf {

void UnsavedProfileNotice::show(GameObject& hub) {
  Engine& engine = hub.scene().engine();
  if (!engine.slot<ProfileFile::Settings>().damagedInPlace) return;
  // The path may be empty; the message then shows "?" in its place.
  const auto file = ProfileFile::path(engine);
  NoticeStrip::show(hub, "UnsavedProfileNotice",
                    "Progress is not being saved: the damaged save file " + (file ? file->string() : std::string("?")) +
                        " could not be moved aside. Move it away and restart to save again.",
                    {0.45f, 0.08f, 0.06f, 0.92f});
}

}  // namespace tf
