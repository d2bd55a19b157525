/*
 * Fills two registries that are keyed differently: ComponentTypes takes a class as its template
 * argument, while Operations takes a class, a string and a pointer to the member function to run.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/Call.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiTypes() {
  ComponentTypes::Register<RectBox>();
  ComponentTypes::Register<Canvas>();
  ComponentTypes::Register<CanvasScaler>();
  ComponentTypes::Register<CanvasGroup>();
  ComponentTypes::Register<ClipBox>();
  ComponentTypes::Register<Graphic>();
  ComponentTypes::Register<Image>();
  ComponentTypes::Register<Text>();
  ComponentTypes::Register<Button>();
  ComponentTypes::Register<Toggle>();
  ComponentTypes::Register<ToggleGroup>();
  ComponentTypes::Register<Slider>();
  ComponentTypes::Register<ScrollView>();
  ComponentTypes::Register<InputField>();
  // What one widget's event can do to another.
  Operations::Register<Button>("Click", &Button::Click);
  // Editing needs both ends registered, so that one widget's event can start it and another's can
  // finish it.
  Operations::Register<InputField>("BeginEdit", &InputField::BeginEdit);
  Operations::Register<InputField>("EndEdit", &InputField::EndEdit);
}

}  // namespace engine
