// Every text of the hub, the HUD and the in-hunt menu fits its box in every language: drawn
// with the game's font, at most shrunk to its least size and never below a readable size, no
// line leaves the box and no word is cut in two.
#include "tests/game/hub/HubPhone.h"

#include "engine/render/sdl/GlyphCache.h"
#include "engine/render/sdl/OffscreenTarget.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tf::test {
namespace {

// A line a fifty-fourth of the screen high (13 pixels on a 720-pixel phone) is the least that reads.
constexpr float kReadable = TestPhone::kHeight / 54;

std::string pathOf(const GameObject& go) { return go.parent() ? pathOf(*go.parent()) + "/" + go.name() : go.name(); }

TEST(HubTextFit, EveryLabelFitsItsBoxInAllFourLanguages) {
  OffscreenTarget target(static_cast<int>(TestPhone::kWidth), static_cast<int>(TestPhone::kHeight));
  GlyphCache glyphs(target.renderer(), FontFace{});
  for (int language = 1; language <= 4; ++language) {
    SCOPED_TRACE(language);
    HubPhone phone("fit-" + std::to_string(language), [&](PlayerData& d) { d.languageIndex = language; });
    ASSERT_TRUE(phone.boot());
    // The hub's and the manager's (the hub stands under the manager, so each text once).
    std::set<Text*> texts;
    for (const GameObject* root : {&phone.hub().gameObject(), &phone.ui->gameObject()})
      for (Text* t : root->getComponentsInChildren<Text>(true)) texts.insert(t);
    std::size_t checked = 0;
    std::vector<std::string> clipped;
    for (const Text* t : texts) {
      const std::optional<TextDraw> draw = t->layout();
      if (!draw) continue;
      ++checked;
      const FittedText fitted = glyphs.fit(*draw);
      if (!fitted.fits || static_cast<float>(fitted.pixelSize) < kReadable)
        clipped.push_back(pathOf(t->gameObject()) + " \"" + t->text() + "\" at " + std::to_string(fitted.pixelSize) +
                          " px in " + std::to_string(static_cast<int>(draw->rect.width)) + "x" +
                          std::to_string(static_cast<int>(draw->rect.height)));
    }
    EXPECT_GT(checked, 60u);  // the hub's and the manager's labels, not a handful
    EXPECT_TRUE(clipped.empty()) << ::testing::PrintToString(clipped);
  }
}

}  // namespace
}  // namespace tf::test
