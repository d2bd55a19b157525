#pragma once
// A one-line text entry. A tap focuses it; while focused it takes the frame's typed text (any script),
// Backspace removes the code point before the caret, Left and Right move the caret, and Return or
// Escape end the edit, as does pressing elsewhere. The limit counts code points.
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/CallList.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class ContentType { Plain = 0, Integer = 1 };
STEW_ENUM_NAMES(ContentType, {ContentType::Plain, "plain"}, {ContentType::Integer, "integer"})

class InputField : public Selectable {
 public:
  const std::string& String() const { return text_; }
  /// Filtered and cut to the limit; raises onValueChanged when it changes.
  void SetString(const std::string& s);
  int CharacterLimit() const { return limit_; }
  void SetCharacterLimit(int n) { limit_ = n; }
  engine::ContentType ContentType() const { return contentType_; }
  void SetContentType(engine::ContentType t) { contentType_ = t; }
  /// The text that shows the value, the placeholder shown while empty, and an optional caret graphic.
  Text* TextComponent() const { return textComponent_.GetOrNull(); }
  void SetTextComponent(Ref<Text> t);
  Graphic* Placeholder() const { return placeholder_.GetOrNull(); }
  void SetPlaceholder(Ref<Graphic> p);
  Graphic* CaretGraphic() const { return caretGraphic_.GetOrNull(); }
  void SetCaret(Ref<Graphic> caret);
  /// Caret position in code points.
  size_t Caret() const { return caret_; }
  bool IsEditing() const { return editing_; }
  void BeginEdit();
  void EndEdit();

  Signal<const std::string&>& OnValueChanged() { return onValueChanged_; }
  Signal<const std::string&>& OnEndEdit() { return onEndEdit_; }
  /// Operations a layout runs after the listeners of the two signals above.
  CallList& ValueChangedCalls() { return valueChangedCalls_; }
  CallList& EndEditCalls() { return endEditCalls_; }

  std::uint16_t Kinds() const override { return Selectable::Kinds() | PointerKind::Click; }
  void OnPointerClick(PointerEvent&) override;
  void EachFrame() override;
  void WhenDisabled() override;
  /// Unless set, the text, placeholder and caret are the objects below called "Text", "Placeholder"
  /// and "Caret".
  void WhenStarted() override;

  template <class V>
  void Fields(V& v) {
    v("text", text_);
    v("characterLimit", limit_);
    v("contentType", contentType_);
    v("textComponent", textComponent_);
    v("placeholder", placeholder_);
    v("caret", caretGraphic_);
    v("onValueChanged", valueChangedCalls_);
    v("onEndEdit", endEditCalls_);
  }
  STEW_REFLECT(InputField, Selectable)

 private:
  std::u32string Filter(std::u32string in, size_t at) const;
  void Apply(std::u32string value, size_t caret);
  void Show();

  std::string text_;
  int limit_ = 0;  // 0: none
  engine::ContentType contentType_ = engine::ContentType::Plain;
  size_t caret_ = 0;
  bool editing_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_, caretGraphic_;
  Signal<const std::string&> onValueChanged_, onEndEdit_;
  CallList valueChangedCalls_, endEditCalls_;
};

}  // namespace engine
