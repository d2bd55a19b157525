#pragma once
// The window module: makes windows from their templates on first use, keeps one per class registered by
// name, shows, hides and destroys them, runs OnUpdate of the visible ones each frame, lets only the
// topmost visible window show its mask, and can show a queue of windows one after another.
// Main thread only. A window class says STEW_WINDOW(Name) and derives from WindowBase.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Runtime/Base/WindowBase.h"
#include "framework/Runtime/Core/WindowConfig.h"
#include "framework/Tool/DebuggerXQ.h"

namespace framework {

class UIModule {
 public:
  using PopCallBack = std::function<void(WindowBase*)>;
  using TipHandler = std::function<void(const std::string&)>;

  static UIModule& Instance();

  /// Binds the scene objects "UICamera" and "UIRoot" and loads the resource "WindowConfig". Binds again
  /// when called again.
  void Initialize();
  /// Forgets every window and the queue without running their operations (a new scene; tests).
  void Reset();

  /// Shows the window, making it on first use. Null when no window could be made.
  template <class T>
  T* PopUpWindow() {
    std::string name(T::kWindowName);
    if (mAllWindowDic.contains(name)) return dynamic_cast<T*>(ShowWindow(name));
    return static_cast<T*>(InitializeWindow(std::make_shared<T>(), name));
  }
  /// The visible window of class T; null with an error line when it is not visible.
  template <class T>
  T* GetWindow() {
    std::string name(T::kWindowName);
    for (WindowBase* w : mVisibleWindowList)
      if (w && w->Name == name) return dynamic_cast<T*>(w);
    DebuggerXQ::LogError(this, "该窗口没有获取到：" + name);
    return nullptr;
  }
  /// The registered window of that name, shown or hidden; null when none.
  WindowBase* GetWindow(const std::string& name) const;

  template <class T>
  void HideWindow() {
    HideWindow(std::string(T::kWindowName));
  }
  void HideWindow(const std::string& name);
  void HideWindow(WindowBase* window);

  template <class T>
  void DestroyWindow() {
    DestroyWindow(std::string(T::kWindowName));
  }
  void DestroyWindow(const std::string& name);
  /// Destroys every window whose name is not in `filterlist` (all of them when null), last made first.
  void DestroyAllWindow(const std::vector<std::string>* filterlist = nullptr);

  /// Makes and registers T hidden, without OnShow.
  template <class T>
  void PreLoadWindow() {
    PreLoad(std::make_shared<T>(), std::string(T::kWindowName));
  }

  /// OnUpdate of every visible window, in the order they were last shown; once per rendered frame. Also
  /// lets go of the windows destroyed since the last call.
  void UpdateWindows();

  /// The toast. The game sets the handler once the toast window exists; until then the text is
  /// logged as a warning.
  void ShowTip(const std::string& showCon);
  void SetTipHandler(TipHandler handler) { tipHandler_ = std::move(handler); }

  // ---- the queue (first in, first out)
  template <class T>
  void PushWindowToStack(PopCallBack popCallBack = {}) {
    auto w = std::make_shared<T>();
    w->PopStackListener = std::move(popCallBack);
    mWindowStack.push_back({std::move(w), std::string(T::kWindowName)});
  }
  template <class T>
  void PushAndPopStackWindow(PopCallBack popCallBack = {}) {
    PushWindowToStack<T>(std::move(popCallBack));
    StartPopFirstStackWindow();
  }
  void StartPopFirstStackWindow();
  /// Shows the next queued window that can be made; false, ending the run, when none is left.
  bool PopStackWindow();
  void PopNextStackWindow(WindowBase* window);
  void ClearStackWindows() { mWindowStack.clear(); }

  const WindowConfig& Config() const { return mWindowConfig; }
  const std::vector<WindowBase*>& VisibleWindows() const { return mVisibleWindowList; }
  const std::vector<WindowBase*>& AllWindows() const { return mAllWindowList; }
  bool PopStackRunning() const { return mStartPopStackWndStatus; }
  engine::SceneObject* UIRoot() const { return mUIRoot.GetOrNull(); }

 private:
  struct Queued {
    std::shared_ptr<WindowBase> window;
    std::string name;
  };

  WindowBase* InitializeWindow(std::shared_ptr<WindowBase> window, const std::string& name);
  WindowBase* ShowWindow(const std::string& name);
  engine::SceneObject* TempLoadWindow(const std::string& name);
  void SetWidnowMaskVisible();
  void DestoryWindow(WindowBase* window);
  void PreLoad(std::shared_ptr<WindowBase> window, const std::string& name);
  /// Root, canvas, camera and name of a freshly loaded window.
  void Attach(WindowBase& window, engine::SceneObject& object);
  static void Stretch(engine::SceneObject& object);

  engine::Ref<engine::Camera> mUICamera;
  engine::Ref<engine::SceneObject> mUIRoot;
  WindowConfig mWindowConfig;
  std::unordered_map<std::string, std::shared_ptr<WindowBase>> mAllWindowDic;
  std::vector<WindowBase*> mAllWindowList;
  std::vector<WindowBase*> mVisibleWindowList;
  std::deque<Queued> mWindowStack;
  /// Destroyed windows, kept in memory until the next UpdateWindows.
  std::vector<std::shared_ptr<WindowBase>> mRetired;
  bool mStartPopStackWndStatus = false;
  TipHandler tipHandler_;
};

}  // namespace framework
