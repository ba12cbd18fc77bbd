/*
 * Turns an arrow's trigger contact into a hit: the arrow is made harmless, recorded, its damage
 * passed to the monster's state, and effect, flash and sound are set off before the contact is
 * counted as experience. The list of stuck arrows is the state shared by the methods; two of them
 * empty it, one by making the arrows disappear and one by dropping them.
 */
#include "game/monsters/targetHitZone.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/HitFlash.h"
#include "game/player/ArrowMovement.h"
#include "game/services/progressionManager.h"

#include <string>

namespace tf {

void targetHitZone::reflect(Reflector& r) {
  r.field("particle", particle);
  r.field("enemy", enemy);
  r.field("disable", disable);
  r.field("damageMultiplier", damageMultiplier);
  r.field("isStun", isStun);
  r.field("autodisappearArrow", autodisappearArrow);
  r.field("audioIndex", audioIndex);
  r.field("audioClipIndexStart", audioClipIndexStart);
  r.field("audiClipIndexEnd", audiClipIndexEnd);
}

void targetHitZone::onTriggerEnter2D(Collider2D& other) {
  ArrowMovement* arrow = other.gameObject().getComponent<ArrowMovement>();
  if (!arrow || disable || !arrow->inattck || !enemy) return;
  const Transform& t = arrow->transform();
  const Vec2 up = t.up();
  const float reach = arrow->size * t.lossyScale().y;
  // The tip lies against the arrow's up direction: at (5, 5) with up (0, 1), size 1 and scale 2,
  // it is (5, 3).
  const Vec3 tip = t.position() - Vec3{up.x * reach, up.y * reach, 0};
  other.setEnabled(false);
  // Stuck means harmless: shaken off later it must not strike another zone on the way down.
  arrow->inattck = false;
  arrows.emplace_back(arrow);
  // The product is cut to a whole number: 25 raw at 1.5 is 37.5 and counts as 37. The elemental
  // values pass unscaled.
  enemy->enemyDamage(static_cast<int>(damageMultiplier * static_cast<float>(arrow->rawdamage)), arrow->fireDamage,
                     arrow->iceDamage, arrow->thunderDamage, arrow->posionDamage, arrow->darkDamage, arrow->acidDamage,
                     tip.xy(), arrow->realArrow, isStun);
  if (arrow->critical && enemy->ui) enemy->ui->criticalAppear(tip.xy());
  arrow->stop();
  showParticle(tip);
  HitFlash* flash = getComponent<HitFlash>();
  (flash ? *flash : gameObject().addComponent<HitFlash>()).flash(arrow->critical);
  arrow->gameObject().setParent(&gameObject(), true);
  // The new arrow is already in the list, so the front one is an older arrow. Its entry is erased
  // even if the arrow itself is gone.
  if (autodisappearArrow && arrows.size() > 1) {
    if (ArrowMovement* oldest = arrows.front().get()) oldest->arrowDisappear();
    arrows.erase(arrows.begin());
  }
  enemy->playSound(std::to_string(audioIndex) + "|" + std::to_string(audioClipIndexStart) + "|" +
                   std::to_string(audiClipIndexEnd));
  progressionManager::shared(engine()).overallExperiencegained += 1;
}

// Shown while its particle system still plays; a finished one is moved and played again.
void targetHitZone::showParticle(Vec3 at) {
  if (!particle) return;
  GameObject& go = particle->gameObject();
  ParticleSystem* ps = go.getComponent<ParticleSystem>();
  // An active effect without a particle system counts as still playing and stays where it is.
  if (go.activeSelf() && (!ps || ps->isPlaying())) return;
  particle->setPosition(at);
  go.setActive(true);
  if (ps) ps->play();
}

void targetHitZone::arrowsDisappear() {
  // Set here and not cleared again in this class, so later arrows pass without a hit.
  disable = true;
  for (const Ref<ArrowMovement>& a : arrows)
    if (a) a->arrowDisappear();
  arrows.clear();
}

// The zone stays open to new arrows. Inactive or fading ones are not dropped, but they leave the
// list too.
void targetHitZone::arrowsShakeOff() {
  for (const Ref<ArrowMovement>& a : arrows)
    if (a && a->gameObject().activeInHierarchy() && !a->fading()) a->drop();
  arrows.clear();
}

}  // namespace tf
