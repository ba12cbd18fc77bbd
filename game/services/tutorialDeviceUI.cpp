/*
 * Turns a demonstration's animation events into changes on a list of animators. Each of the two
 * cues finds its animator by position in playerAnimators and passes over an empty reference.
 */
#include "game/services/tutorialDeviceUI.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "game/data/TextParts.h"

namespace tf {

void tutorialDeviceUI::reflect(Reflector& r) {
  r.field("playerAnimators", playerAnimators);
  r.field("texts", texts);
  r.cue("playerChangeState", &tutorialDeviceUI::playerChangeState);
  r.cue("playerStateReset", &tutorialDeviceUI::playerStateReset);
}

void tutorialDeviceUI::playerChangeState(const std::string& input) {
  const auto fields = TextParts::splitSkippingEmpty(input, '-');
  const auto index = fields.size() == 3 ? TextParts::number<long long>(fields[0]) : std::nullopt;
  // Unless there are exactly three fields, index is empty and the short circuit keeps fields[2]
  // from being read past the end. "0-Aim-true" sets Aim on the first animator.
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= playerAnimators.size() ||
      (fields[2] != "true" && fields[2] != "false")) {
    log::error("demonstration cue \"{}\" is not index-parameter-true/false; ignored", input);
    return;
  }
  if (Animator* a = playerAnimators[static_cast<std::size_t>(*index)].get()) a->setBool(fields[1], fields[2] == "true");
}

// An index out of range does nothing and, unlike in playerChangeState, logs nothing.
void tutorialDeviceUI::playerStateReset(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < playerAnimators.size())
    if (Animator* a = playerAnimators[static_cast<std::size_t>(index)].get()) a->rebind();
}

}  // namespace tf
