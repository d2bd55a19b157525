/*
 * Edits a line of text that is stored as UTF-8 but changed as code points, which is also what the
 * caret counts. SetString and typed input pass through Filter, and both end in Apply, which stores
 * the value, updates the widgets and then tells the listeners. BeginEdit and EndEdit bracket the
 * time in which EachFrame reads the keyboard, and the edit lasts only while the event system keeps
 * this object focused.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Utf8.h"

namespace engine {

// `at` is where the result will be inserted. For integers a minus passes only when it would land
// at index 0: "x-5-" at 0 gives "-5", while "-" typed at caret 2 is dropped.
std::u32string InputField::Filter(std::u32string in, size_t at) const {
  std::u32string out;
  for (char32_t c : in) {
    if (c < 0x20 || c == 0x7F) continue;  // control characters, newlines included
    if (contentType_ == engine::ContentType::Integer &&
        !((c >= U'0' && c <= U'9') || (c == U'-' && at + out.size() == 0)))
      continue;
    out.push_back(c);
  }
  return out;
}

// Text and widgets are updated before the listeners run, so a listener that reads String() sees
// the new value. A move of the caret alone raises nothing.
void InputField::Apply(std::u32string value, size_t caret) {
  if (limit_ > 0 && value.size() > static_cast<size_t>(limit_)) value.resize(static_cast<size_t>(limit_));
  caret_ = std::min(caret, value.size());
  std::string utf8 = EncodeUtf8(value);
  bool changed = utf8 != text_;
  text_ = std::move(utf8);
  Show();
  if (changed) {
    onValueChanged_.Raise(text_);
    valueChangedCalls_.Invoke();
  }
}

// The caret is counted before filtering and may be too large; Apply pulls it back to the end of
// the value.
void InputField::SetString(const std::string& s) { Apply(Filter(DecodeUtf8(s), 0), DecodeUtf8(s).size()); }

void InputField::SetTextComponent(Ref<Text> t) {
  textComponent_ = t;
  if (Text* text = t.GetOrNull()) text->SetRichText(false);
  Show();
}

void InputField::SetPlaceholder(Ref<Graphic> p) {
  placeholder_ = p;
  Show();
}

void InputField::SetCaret(Ref<Graphic> caret) {
  caretGraphic_ = caret;
  Show();
}

void InputField::Show() {
  if (Text* t = textComponent_.GetOrNull()) t->SetString(text_);
  if (Graphic* p = placeholder_.GetOrNull()) p->SetEnabled(text_.empty());
  Graphic* caret = caretGraphic_.GetOrNull();
  if (!caret) return;
  caret->SetEnabled(editing_);
  Text* t = textComponent_.GetOrNull();
  if (!editing_ || !t) return;
  // The caret's box sits at the centre of the text's box; move it to the caret's place in the text.
  RectBox& box = caret->Box();
  // Measured from the centre because both anchors are set there: in a box from (0, 0) to (200,
  // 40), a caret at (130, 20) gives (30, 0).
  glm::vec2 at = t->CaretPosition(caret_) - t->Box().Rect().Center();
  box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  box.SetAnchoredPosition(at);
  box.SetSizeDelta({box.SizeDelta().x, t->CaretHeight()});
}

void InputField::WhenStarted() {
  auto find = [&](const char* name) -> SceneObject* { return Object().FindDeep(name); };
  if (!textComponent_)
    if (SceneObject* o = find("Text")) textComponent_ = o->Get<Text>();
  if (!placeholder_)
    if (SceneObject* o = find("Placeholder")) placeholder_ = o->Get<Graphic>();
  if (!caretGraphic_)
    if (SceneObject* o = find("Caret")) caretGraphic_ = o->Get<Graphic>();
  if (Text* t = textComponent_.GetOrNull()) t->SetRichText(false);
  // Passes a loaded text through the filter and limit; listeners hear of it only if that alters
  // it.
  SetString(text_);
  Show();
}

void InputField::BeginEdit() {
  if (editing_ || !IsInteractable()) return;
  editing_ = true;
  caret_ = DecodeUtf8(text_).size();
  Engine::Current().Get<EventSystem>().SetFocused(&Object());
  Show();
}

void InputField::EndEdit() {
  if (!editing_) return;
  // Cleared before anything else, so that a listener which disables this field does not end the
  // edit twice.
  editing_ = false;
  EventSystem& events = Engine::Current().Get<EventSystem>();
  // When another object has already taken the focus, it keeps it.
  if (events.Focused() == &Object()) events.SetFocused(nullptr);
  Show();
  onEndEdit_.Raise(text_);
  endEditCalls_.Invoke();
}

void InputField::OnPointerClick(PointerEvent&) { BeginEdit(); }

void InputField::WhenDisabled() {
  if (editing_ && Engine::HasCurrent()) EndEdit();
}

void InputField::EachFrame() {
  if (!editing_) return;
  EventSystem& events = Engine::Current().Get<EventSystem>();
  if (events.Focused() != &Object()) {
    EndEdit();
    return;
  }
  Input& input = Engine::Current().Get<Input>();
  std::u32string value = DecodeUtf8(text_);
  size_t caret = std::min(caret_, value.size());
  bool edited = false;
  if (!input.TextTyped().empty()) {
    std::u32string typed = Filter(DecodeUtf8(input.TextTyped()), caret);
    if (limit_ > 0) {  // what does not fit is dropped, not what follows the caret
      // The inner min keeps the unsigned subtraction from wrapping when the value is already over
      // the limit. With limit 5, "xyz" typed into "abcd" at caret 2 has room for one: "abxcd".
      size_t room = static_cast<size_t>(limit_) - std::min(value.size(), static_cast<size_t>(limit_));
      typed.resize(std::min(typed.size(), room));
    }
    value.insert(caret, typed);
    caret += typed.size();
    edited = true;
  }
  if (input.KeyPressed("Backspace") && caret > 0) {
    value.erase(--caret, 1);
    edited = true;
  }
  if (input.KeyPressed("Delete") && caret < value.size()) {
    value.erase(caret, 1);
    edited = true;
  }
  if (input.KeyPressed("Left") && caret > 0) --caret;
  if (input.KeyPressed("Right") && caret < value.size()) ++caret;
  if (input.KeyPressed("Home")) caret = 0;
  if (input.KeyPressed("End")) caret = value.size();
  if (edited || caret != caret_) Apply(value, caret);
  // Comes last, so the end-edit listeners get this frame's typing too. Escape keeps the changes
  // just as Return does.
  if (input.KeyPressed("Return") || input.KeyPressed("Escape")) EndEdit();
}

}  // namespace engine
