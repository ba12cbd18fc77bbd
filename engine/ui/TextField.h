#pragma once
// A one-line text entry. A tap on it gives it the focus (it becomes the event system's
// selection) and asks the window for the keyboard: typing on a desktop, the on-screen keyboard
// on a phone. While focused it takes the frame's typing: inserts and pastes at the caret,
// backspace and delete, the caret keys, and Enter to submit, which also lets the keyboard go.
// No selection: editing happens at the caret only. The text is whole characters of valid
// UTF-8 without control characters, at most maxLength of them (0: no limit). A password
// field shows one dot per character. The shown text carries a bar at the caret while focused;
// the placeholder shows while the field is empty and not focused, the focus mark while focused.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace tf {

class GameObject;
class Text;
struct TextEdit;

class TextField : public Component, public Selectable {
 public:
  static constexpr const char* kMaskDot = "\u2022";
  static constexpr const char* kCaretBar = "|";

  const std::string& text() const { return text_; }
  // Cleaned and cut to the limit; the caret goes to the end.
  void setText(const std::string& text);
  int maxLength() const { return maxLength_; }
  void setMaxLength(int characters);
  bool password() const { return password_; }
  void setPassword(bool on);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Where the text is shown, what shows while it is empty and what while it is focused (set
  // in the prefab).
  void setTextComponent(Text* text);
  void setPlaceholder(GameObject* placeholder);
  void setFocusMark(GameObject* mark);
  int caret() const { return caret_; }  // characters before it
  bool focused() const { return focused_; }
  // As a tap does: the field becomes the selection.
  void focus();
  void addChangeListener(std::function<void()> fn) { changed_.push_back(std::move(fn)); }
  void addSubmitListener(std::function<void()> fn) { submitted_.push_back(std::move(fn)); }

  // What the text widget shows: the text or its dots, with the caret bar while focused.
  std::string shownText() const;

  bool canBeSelected() const override { return interactable_ && isActiveAndEnabled(); }
  void onSelect() override;
  void onDeselect() override;

  void reflect(Reflector& r) override;
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void apply(const TextEdit& edit);
  void insert(const std::string& typed);
  void changed();
  void refresh();
  int length() const;

  std::string text_;
  int maxLength_ = 0;
  bool password_ = false;
  bool interactable_ = true;
  Ref<Text> textComponent_;  // where the text is shown
  Ref<GameObject> placeholder_;
  Ref<GameObject> focusMark_;
  std::vector<OperationBinding> onSubmit_;
  std::vector<std::function<void()>> changed_, submitted_;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace tf
