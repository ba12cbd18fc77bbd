/*
 * A scripted input source stands in for the phone, and a small form with one text field is driven
 * through it by taps and key edits. A tap focuses the field, the field's request for the keyboard
 * reaches the source through textInput, and from then on the source accepts keys and hands them
 * over at the next frame. Keys sent before that request are dropped, so a test has to tap the
 * field before it types. The checks then compare the field's own text, what is drawn, the caret
 * and a log of listener calls.
 */
#include "UiTesting.h"

#include "engine/input/InputSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tf {
namespace {

// Fingers and a keyboard as a phone has them: typing reaches the game only while a field has
// asked for the keyboard.
class Keyboard final : public InputSource {
 public:
  // Emptying the queue after handing it over makes each touch arrive once, at the next frame.
  void poll(double, std::vector<TouchEvent>& out) override {
    out.insert(out.end(), touches_.begin(), touches_.end());
    touches_.clear();
  }
  void pollDesktop(DesktopInput& out) override {
    out.typing.insert(out.typing.end(), typing_.begin(), typing_.end());
    typing_.clear();
  }
  // An area means a field wants typing and says where it is on screen; an empty value means the
  // keyboard is let go.
  void textInput(std::optional<TextInputArea> area) override {
    area_ = area;
    ++requests;
  }

  // Press and release are queued together, so both come out of the same poll.
  void tap(Vec2 at) {
    touches_.push_back({0, 0, TouchPhase::Began, at});
    touches_.push_back({0, 0, TouchPhase::Ended, at});
  }
  void type(const std::string& text) { key(TextEdit::Kind::Insert, text); }
  // The area is checked when the key is queued, not when it is delivered. Keys queued behind a
  // Submit in the same frame therefore still go out, and it is up to the field to refuse them.
  void key(TextEdit::Kind kind, std::string text = {}) {
    if (area_) typing_.push_back({kind, std::move(text)});
  }
  const std::optional<TextInputArea>& shown() const { return area_; }
  int requests = 0;

 private:
  std::vector<TouchEvent> touches_;
  std::vector<TextEdit> typing_;
  std::optional<TextInputArea> area_;
};

// A canvas with a field (its text and placeholder as children) and a button elsewhere.
struct Form {
  // The members below build on one another in declaration order: the canvas needs the engine, the
  // box the canvas, and the button the log. Moving one above what it uses would read something not
  // yet constructed.
  Engine engine{testing::uiFixtures()};
  // Shared with Input, so the tests can go on queueing keys after the engine has been given the
  // source.
  std::shared_ptr<Keyboard> keys = std::make_shared<Keyboard>();
  Canvas& canvas = testing::makeCanvas(engine);
  GameObject& box = testing::widget(engine, canvas.gameObject(), "Email", {0, 100}, {400, 60});
  TextField& field = box.addComponent<TextField>();
  Text& shown = addText("Text");
  GameObject& hint = testing::widget(engine, box, "Hint", {}, {380, 40});
  GameObject& ring = testing::widget(engine, box, "Ring", {}, {400, 60});
  // Changes, submits and clicks on Other all land here, which shows their order relative to one
  // another.
  std::vector<std::string> log;
  Button& other = testing::button(engine, canvas.gameObject(), "Other", {0, -150}, log);

  Form() {
    Input::of(engine).setSource(keys);
    field.setTextComponent(&shown);
    field.setPlaceholder(&hint);
    field.setFocusMark(&ring);
    // The text is read when the listener runs, so an entry holds the text as it stands after the
    // change. The listeners keep this, so a Form has to stay where it was built.
    field.addChangeListener([this] { log.push_back("changed:" + field.text()); });
    field.addSubmitListener([this] { log.push_back("submit:" + field.text()); });
    engine.runFrames(1);
  }
  // Runs while the Form is still being constructed, so it may use no member declared after box.
  Text& addText(const std::string& name) {
    GameObject& go = engine.scene().createGameObject(name, &box);
    go.addComponent<RectTransform>().setSizeDelta({380, 40});
    return go.addComponent<Text>();
  }
  Vec2 centre(GameObject& go) { return go.getComponent<RectTransform>()->screenRect().center(); }
  // On an interactable field the keyboard has been granted by the time this returns, so typing can
  // follow at once.
  void tapField() {
    keys->tap(centre(box));
    engine.runFrames(2);
  }
  // Runs a frame per call; to put several edits into one frame, queue them on keys directly.
  void type(const std::string& text) {
    keys->type(text);
    engine.runFrames(1);
  }
  void key(TextEdit::Kind kind) {
    keys->key(kind);
    engine.runFrames(1);
  }
};

}  // namespace

TEST(TextFields, ATapTakesTheKeyboardAndATapElsewhereLetsItGo) {
  Form f;
  f.type("lost");  // no field holds the keyboard yet
  EXPECT_EQ(f.field.text(), "");
  EXPECT_TRUE(f.hint.activeSelf());
  EXPECT_FALSE(f.ring.activeSelf());

  f.tapField();
  EXPECT_TRUE(f.field.focused());
  EXPECT_EQ(EventSystem::of(f.engine).currentSelection(), &f.box);
  // Stops the test here if there is no area, as the next lines dereference it.
  ASSERT_TRUE(f.keys->shown());
  const Rect r = f.box.getComponent<RectTransform>()->screenRect();
  EXPECT_EQ(f.keys->shown()->position, (Vec2{r.x, r.y}));  // kept clear of an on-screen keyboard
  EXPECT_EQ(f.keys->shown()->size, (Vec2{r.width, r.height}));
  EXPECT_TRUE(Input::of(f.engine).textInputActive());
  EXPECT_FALSE(f.hint.activeSelf());
  EXPECT_TRUE(f.ring.activeSelf());
  // The caret is part of the drawn text only; field.text() does not contain it.
  EXPECT_EQ(f.shown.text(), "|");

  f.type("ren");
  f.type("@");
  EXPECT_EQ(f.field.text(), "ren@");
  EXPECT_EQ(f.shown.text(), "ren@|");
  // One entry for each piece of typing, not for each letter: "ren" came in as a single insert.
  EXPECT_EQ(f.log, (std::vector<std::string>{"changed:ren", "changed:ren@"}));

  f.keys->tap(f.centre(f.other.gameObject()));
  f.engine.runFrames(2);
  EXPECT_FALSE(f.field.focused());
  EXPECT_FALSE(f.keys->shown());
  EXPECT_FALSE(Input::of(f.engine).textInputActive());
  EXPECT_EQ(f.shown.text(), "ren@");
  EXPECT_FALSE(f.hint.activeSelf());  // it has text
  EXPECT_FALSE(f.ring.activeSelf());
  f.type("x");
  EXPECT_EQ(f.field.text(), "ren@");
}

TEST(TextFields, EditingHappensAtTheCaret) {
  using K = TextEdit::Kind;
  struct Case {
    const char* name;
    std::vector<TextEdit> edits;
    const char* text;
    // Counted in characters, not bytes: "h\xC3\xA9" is three bytes long, yet the caret after it is
    // 2.
    int caret;
  };
  // Each case starts from an empty, focused field. The last one is left with a, (, b and one
  // two-byte character: five bytes, caret 4.
  const std::vector<Case> cases = {
      {"typing appends", {{K::Insert, "ab"}, {K::Insert, "c"}}, "abc", 3},
      {"insert in the middle", {{K::Insert, "ac"}, {K::Left, {}}, {K::Insert, "b"}}, "abc", 2},
      {"backspace takes the character before", {{K::Insert, "abc"}, {K::Left, {}}, {K::Backspace, {}}}, "ac", 1},
      {"delete takes the character after", {{K::Insert, "abc"}, {K::Home, {}}, {K::Delete, {}}}, "bc", 0},
      {"backspace at the start does nothing", {{K::Insert, "ab"}, {K::Home, {}}, {K::Backspace, {}}}, "ab", 0},
      {"delete at the end does nothing", {{K::Insert, "ab"}, {K::Delete, {}}}, "ab", 2},
      {"the caret stays inside", {{K::Insert, "ab"}, {K::Right, {}}, {K::Home, {}}, {K::Left, {}}}, "ab", 0},
      {"end goes back", {{K::Insert, "ab"}, {K::Home, {}}, {K::End, {}}, {K::Insert, "c"}}, "abc", 3},
      {"a backspace takes a whole character",
       {{K::Insert, "h\xC3\xA9\xE7\x8B\xA9"}, {K::Backspace, {}}},
       "h\xC3\xA9",
       2},
      {"a delete takes a whole character", {{K::Insert, "\xF0\x9F\x8F\xB9x"}, {K::Home, {}}, {K::Delete, {}}}, "x", 0},
      {"control characters and line breaks go", {{K::Insert, "a\nb\tc\x7F\x01"}}, "abc", 3},
      {"broken UTF-8 goes, whole characters stay",
       {{K::Insert, "a\xC3(b\xE7\x8B\xC0\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80\xC3\xA9"}},
       "a(b\xC3\xA9",
       4},
  };
  for (const Case& c : cases) {
    Form f;
    f.tapField();
    // Queued without frames between them, so the field has to apply a whole list of edits in order
    // within one frame.
    for (const TextEdit& e : c.edits) f.keys->key(e.kind, e.text);
    f.engine.runFrames(1);
    EXPECT_EQ(f.field.text(), c.text) << c.name;
    EXPECT_EQ(f.field.caret(), c.caret) << c.name;
  }
}

// The first insert is eight bytes but four characters, which leaves room for one more: of "cdef"
// only the c goes in. The z typed at the start of the full field is refused rather than pushing
// the last character out.
TEST(TextFields, TheLimitCountsCharactersAndCutsAPaste) {
  Form f;
  f.field.setMaxLength(5);
  f.tapField();
  f.type(
      "\xE7\x8B\xA9\xE7\x8B\xA9"
      "ab");
  f.type("cdef");  // a paste that does not fit: what fits goes in
  EXPECT_EQ(f.field.text(),
            "\xE7\x8B\xA9\xE7\x8B\xA9"
            "abc");
  f.key(TextEdit::Kind::Home);
  f.type("z");
  EXPECT_EQ(f.field.text(),
            "\xE7\x8B\xA9\xE7\x8B\xA9"
            "abc");
  // Takes effect at once, with no frame run, and later holds for setText as well: "toolong"
  // becomes "to".
  f.field.setMaxLength(2);  // a lower limit cuts what is there
  EXPECT_EQ(f.field.text(), "\xE7\x8B\xA9\xE7\x8B\xA9");
  f.field.setText("toolong");
  EXPECT_EQ(f.field.text(), "to");
}

TEST(TextFields, APasswordShowsOneDotACharacterWithTheCaretAmongThem) {
  Form f;
  f.field.setPassword(true);
  f.tapField();
  f.type("s3cr\xC3\xA9t");
  // Six characters were typed, so two steps left put the caret at 4: four dots, the bar, two dots.
  f.key(TextEdit::Kind::Left);
  f.key(TextEdit::Kind::Left);
  EXPECT_EQ(f.field.text(), "s3cr\xC3\xA9t");
  EXPECT_EQ(f.shown.text(), "\u2022\u2022\u2022\u2022|\u2022\u2022");
  // Submitting ends the focus, and the caret goes from the drawn text with it.
  f.key(TextEdit::Kind::Submit);
  EXPECT_EQ(f.shown.text(), "\u2022\u2022\u2022\u2022\u2022\u2022");
}

TEST(TextFields, EnterSubmitsAndLetsTheKeyboardGo) {
  Form f;
  f.tapField();
  f.type("ren");
  // Goes through keys because f.key would run a frame first, and the source would then drop "more"
  // before the field could be tested on it.
  f.keys->key(TextEdit::Kind::Submit);
  f.keys->type("more");  // same frame, after the submit: the field no longer takes it
  f.engine.runFrames(1);
  // Being last in the log also shows that no change was reported after the submit.
  EXPECT_EQ(f.log.back(), "submit:ren");
  EXPECT_FALSE(f.field.focused());
  EXPECT_FALSE(f.keys->shown());
  EXPECT_EQ(f.field.text(), "ren");
}

TEST(TextFields, AFieldThatGoesAwayOrIsLockedLetsTheKeyboardGo) {
  for (bool hide : {true, false}) {
    Form f;
    f.tapField();
    // Without a keyboard to begin with, the checks below would pass for nothing.
    ASSERT_TRUE(f.keys->shown());
    if (hide)
      f.box.setActive(false);
    else
      f.field.setInteractable(false);
    f.engine.runFrames(1);
    EXPECT_FALSE(f.field.focused()) << hide;
    EXPECT_FALSE(f.keys->shown()) << hide;
    EXPECT_EQ(EventSystem::of(f.engine).currentSelection(), nullptr) << hide;
    // A hidden box is no longer there to tap, so this part is for the locked field.
    if (!hide) {
      f.tapField();  // locked: a tap does not focus it
      EXPECT_FALSE(f.field.focused());
    }
  }
}

TEST(TextFields, AKeyboardTakenBeforeASourceChangeIsAskedOfTheNewSource) {
  Form f;
  f.tapField();
  auto next = std::make_shared<Keyboard>();
  // The open request is passed on within this call; no frame runs before the check, and without
  // the area the new source would drop "ok".
  Input::of(f.engine).setSource(next);
  EXPECT_TRUE(next->shown());
  // Typed on next directly, since the Form's helpers still feed the old source.
  next->type("ok");
  f.engine.runFrames(1);
  EXPECT_EQ(f.field.text(), "ok");
}

}  // namespace tf
