/*
 * Owns the windows through a map from name to shared pointer; two lists of raw pointers beside it
 * hold creation order and the visible windows. Showing, hiding and destroying change these lists
 * first and then recompute which window shows its mask, because that choice reads the visible
 * list. Destroyed windows move to a retired list that the next update pass frees. While a queue
 * run is active, hiding or destroying the window it showed brings up the next one.
 */
#include "framework/Runtime/Core/UIModule.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectBox.h"
#include "framework/Runtime/Core/UISetting.h"
#include "framework/Tool/DebuggerXQ.h"

namespace framework {

namespace {
void Erase(std::vector<WindowBase*>& list, WindowBase* w) { std::erase(list, w); }
}  // namespace

UIModule& UIModule::Instance() {
  static UIModule instance;
  return instance;
}

void UIModule::Initialize() {
  engine::Scene& scene = engine::Engine::Current().GetScene();
  engine::SceneObject* camera = scene.Find("UICamera", true);
  mUICamera = camera ? camera->Get<engine::Camera>() : nullptr;
  mUIRoot = scene.Find("UIRoot", true);
  // Back to an empty config first, so that a failed load does not leave paths from an earlier
  // call.
  mWindowConfig = WindowConfig();
  try {
    if (auto cfg = engine::Resources::Load<WindowConfig>("WindowConfig"))
      mWindowConfig = *cfg;
    else
      DebuggerXQ::LogError(this, "WindowConfig: no such resource");
  } catch (const std::exception& e) {
    DebuggerXQ::LogError(this, e.what());
  }
}

// The bound camera, root, config and tip handler stay; only windows and the queue go.
void UIModule::Reset() {
  mRetired.clear();
  mAllWindowDic.clear();
  mAllWindowList.clear();
  mVisibleWindowList.clear();
  mWindowStack.clear();
  mStartPopStackWndStatus = false;
}

engine::SceneObject* UIModule::TempLoadWindow(const std::string& name) {
  std::string path = mWindowConfig.GetWindowPath(name);
  // A name without a path ends here without a log line; InitializeWindow reports the failure.
  if (path.empty()) return nullptr;
  std::shared_ptr<const engine::Template> tmpl;
  try {
    tmpl = engine::Resources::Load<engine::Template>(path);
    if (!tmpl) return nullptr;
    engine::SceneObject& obj = engine::Instantiate(*tmpl, mUIRoot.GetOrNull());
    obj.SetLocalScale(glm::vec3(1));
    obj.SetLocalPosition(glm::vec3(0));
    obj.SetLocalRotation(0);
    // Attach copies this name into the window, and DestoryWindow looks the window up by it, so it
    // must equal the key in mAllWindowDic.
    obj.SetName(name);
    return &obj;
  } catch (const std::exception& e) {
    DebuggerXQ::LogError(this, e.what());
    return nullptr;
  }
}

namespace {

// An object without a canvas counts as order 0.
int SortingOrderOf(const engine::SceneObject& object) {
  const auto* canvas = object.Get<engine::Canvas>();
  return canvas ? canvas->SortingOrder() : 0;
}

// Windows are canvases nested in the interface root, which draw (and take hits) in tree order; so a
// window comes last among the siblings of its own sorting order or lower, and stays under higher ones.
void BringToFrontOfItsOrder(engine::SceneObject& object) {
  object.SetAsLastSibling();
  engine::SceneObject* parent = object.Parent();
  if (!parent) return;
  // Walks down from the last place past siblings of higher order. With siblings of orders 0, 50
  // and 100, a new window of order 50 starts at index 3, passes the 100 and stops at index 2,
  // above the older 50.
  int order = SortingOrderOf(object);
  int index = object.SiblingIndex();
  while (index > 0 && SortingOrderOf(*parent->Child(index - 1)) > order) --index;
  object.SetSiblingIndex(index);
}

}  // namespace

void UIModule::Attach(WindowBase& window, engine::SceneObject& object) {
  window.nodula = object;
  window.transform = object;
  window.Canvas = object.Get<engine::Canvas>();
  if (engine::Canvas* canvas = window.Canvas.GetOrNull()) canvas->SetCamera(mUICamera);
  BringToFrontOfItsOrder(object);
  window.Name = object.Name();
}

void UIModule::Stretch(engine::SceneObject& object) {
  if (auto* box = object.Get<engine::RectBox>()) {
    // Offsets min and max of zero: the box is its anchors' rectangle.
    box->SetAnchorMax({1, 1});
    box->SetAnchoredPosition({0, 0});
    box->SetSizeDelta({0, 0});
  }
}

// The window is registered only after OnAwake and OnShow, so GetWindow does not find it by name
// while those two run.
WindowBase* UIModule::InitializeWindow(std::shared_ptr<WindowBase> window, const std::string& name) {
  engine::SceneObject* object = TempLoadWindow(name);
  if (!object) {
    DebuggerXQ::LogError(this, "没有加载到对应的窗口 窗口名字：" + name);
    return nullptr;
  }
  Attach(*window, *object);
  // OnShow (and its open animation) runs before the window is listed and before the mask rule.
  window->OnAwake();
  window->SetVisible(true);
  window->OnShow();
  Stretch(*object);
  // The raw pointer is taken before the move, which leaves `window` empty.
  WindowBase* w = window.get();
  mAllWindowDic[name] = std::move(window);
  mAllWindowList.push_back(w);
  mVisibleWindowList.push_back(w);
  // Must follow the listing, or the new window would not be considered for the mask.
  SetWidnowMaskVisible();
  return w;
}

void UIModule::PreLoad(std::shared_ptr<WindowBase> window, const std::string& name) {
  if (engine::SceneObject* object = TempLoadWindow(name)) {
    Attach(*window, *object);
    window->OnAwake();
    window->SetVisible(false);
    Stretch(*object);
    mAllWindowList.push_back(window.get());
    mAllWindowDic[name] = std::move(window);
  }
  DebuggerXQ::LogError(this, "预加载窗口 窗口名字：" + name);
}

WindowBase* UIModule::ShowWindow(const std::string& name) {
  auto it = mAllWindowDic.find(name);
  if (it == mAllWindowDic.end()) {
    DebuggerXQ::LogError(this, name + " 窗口不存在，请调用PopUpWindow 进行弹出");
    return nullptr;
  }
  WindowBase* w = it->second.get();
  engine::SceneObject* object = w->nodula.GetOrNull();
  // A window that is already visible is returned as it is: it is not brought to the front and
  // OnShow does not run again.
  if (!object || object->IsDestroyed() || w->Visible) return w;
  mVisibleWindowList.push_back(w);
  BringToFrontOfItsOrder(*object);
  // Unlike on first creation, the window is already listed and visible, and the mask already
  // chosen, when OnShow runs.
  w->SetVisible(true);
  SetWidnowMaskVisible();
  w->OnShow();
  return w;
}

WindowBase* UIModule::GetWindow(const std::string& name) const {
  auto it = mAllWindowDic.find(name);
  return it == mAllWindowDic.end() ? nullptr : it->second.get();
}

void UIModule::HideWindow(const std::string& name) {
  if (WindowBase* w = GetWindow(name)) HideWindow(w);
}

// OnHide runs only on a change from visible to hidden, and by then the window has left the visible
// list. The queue step is outside that check, so a hidden window still marked PopStack can move
// the queue on.
void UIModule::HideWindow(WindowBase* window) {
  if (!window) return;
  if (window->Visible) {
    Erase(mVisibleWindowList, window);
    window->SetVisible(false);
    SetWidnowMaskVisible();
    window->OnHide();
  }
  PopNextStackWindow(window);
}

void UIModule::DestroyWindow(const std::string& name) {
  if (WindowBase* w = GetWindow(name)) DestoryWindow(w);
}

void UIModule::DestoryWindow(WindowBase* window) {
  if (!window) return;
  std::shared_ptr<WindowBase> keep;  // the window lives until its last operation has run
  auto it = mAllWindowDic.find(window->Name);
  // Compares the object as well as the name, so that a different window registered under the same
  // name keeps its entry.
  if (it != mAllWindowDic.end() && it->second.get() == window) {
    keep = it->second;
    // Unregistered before its last operations run, so a DestroyWindow by name from inside OnHide
    // or OnDestroy finds nothing and does not start over.
    mAllWindowDic.erase(it);
    Erase(mAllWindowList, window);
    Erase(mVisibleWindowList, window);
  }
  window->SetVisible(false);
  SetWidnowMaskVisible();
  // Runs for a window that was already hidden too, unlike in HideWindow.
  window->OnHide();
  window->OnDestroy();
  if (engine::SceneObject* object = window->nodula.GetOrNull()) object->Destroy();
  // From here on nothing calls it: the event bus and every Ref read it as gone. It stays in memory until
  // the next frame's update, so a window that destroys itself from its own handler may finish it.
  window->Retire();
  // Retiring the pointer, not dropping it, also keeps `window` valid for the queue step below.
  if (keep) mRetired.push_back(std::move(keep));
  PopNextStackWindow(window);
}

void UIModule::DestroyAllWindow(const std::vector<std::string>* filterlist) {
  // Works on a copy, since DestoryWindow erases from mAllWindowList while this loop runs.
  std::vector<WindowBase*> all = mAllWindowList;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    WindowBase* w = *it;
    if (filterlist && std::find(filterlist->begin(), filterlist->end(), w->Name) != filterlist->end())
      continue;
    DestoryWindow(w);
  }
}

void UIModule::UpdateWindows() {
  mRetired.clear();  // destroyed during the last frame; no handler of theirs is running now
  // A copy: should an update hide or destroy a window, the rest of the pass still runs, skipping it.
  std::vector<engine::Ref<WindowBase>> visible(mVisibleWindowList.begin(), mVisibleWindowList.end());
  for (auto& ref : visible)
    if (WindowBase* w = ref.GetOrNull(); w && w->Visible) w->OnUpdate();
}

void UIModule::ShowTip(const std::string& showCon) {
  if (tipHandler_)
    tipHandler_(showCon);
  else
    engine::Log::Warning(showCon);
}

// Turns the mask off on the listed windows, then on for one winner: the highest sorting order, and
// among equals the highest sibling index. Orders 10, 10 and 5 at siblings 1, 2 and 3 give the
// second window.
void UIModule::SetWidnowMaskVisible() {
  if (!UISetting::Instance().SINGMASK_SYSTEM) return;
  WindowBase* best = nullptr;
  int bestOrder = 0, bestSibling = 0;
  for (WindowBase* w : mVisibleWindowList) {
    engine::SceneObject* object = w ? w->nodula.GetOrNull() : nullptr;
    if (!object || object->IsDestroyed()) continue;
    w->SetMaskVisible(false);
    engine::Canvas* canvas = w->Canvas.GetOrNull();
    int order = canvas ? canvas->SortingOrder() : 0;
    int sibling = object->SiblingIndex();
    if (!best || order > bestOrder || (order == bestOrder && sibling > bestSibling)) {
      best = w;
      bestOrder = order;
      bestSibling = sibling;
    }
  }
  if (best) best->SetMaskVisible(true);
}

void UIModule::StartPopFirstStackWindow() {
  // During a run a further call changes nothing; newly queued windows wait until the current one
  // is hidden or destroyed.
  if (mStartPopStackWndStatus) return;
  mStartPopStackWndStatus = true;
  PopStackWindow();
}

bool UIModule::PopStackWindow() {
  // A queued window that cannot be made is skipped.
  while (!mWindowStack.empty()) {
    Queued q = std::move(mWindowStack.front());
    mWindowStack.pop_front();
    // A window already registered under the name is shown again, and the queued object then only
    // supplies its listener. Otherwise the queued object itself becomes the window; it is passed
    // as a copy of the pointer because q.window is read again below.
    WindowBase* w2 = mAllWindowDic.contains(q.name) ? ShowWindow(q.name) : InitializeWindow(q.window, q.name);
    if (!w2) continue;
    w2->PopStackListener = q.window->PopStackListener;
    w2->PopStack = true;
    if (w2->PopStackListener) w2->PopStackListener(w2);
    // Cleared after the call, so the callback runs once per queue entry.
    w2->PopStackListener = nullptr;
    return true;
  }
  // The run ends only when a pop finds the queue empty, which is when the last shown window closes
  // and not when it appears.
  mStartPopStackWndStatus = false;
  return false;
}

void UIModule::PopNextStackWindow(WindowBase* window) {
  if (!window || !mStartPopStackWndStatus || !window->PopStack) return;
  // The mark is cleared before popping, so a window that is hidden and later destroyed advances
  // the queue once, not twice.
  window->PopStack = false;
  PopStackWindow();
}

}  // namespace framework
