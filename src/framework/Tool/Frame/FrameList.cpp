/*
 * Plays clips by copying them onto one display animator. WhenCreated fills the name map from the
 * clip list; Play and PlayRandom look a clip up there, hand it to the display's ShowSpriteChange
 * and then unpause it. Frame events and the completion callback live on the display animator, so
 * they outlast a clip change unless they are replaced.
 */
#include "framework/Tool/Frame/FrameList.h"

#include "engine/scene/SceneObject.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"

namespace framework {

// Looks the animator up on first use and keeps it; the result can be null, so callers test it.
FrameAnimator* FrameList::Display() {
  if (!curShowFrame) curShowFrame = Object().Get<FrameAnimator>();
  return curShowFrame.GetOrNull();
}

// Adds to the map without clearing it, so Init empties it first; otherwise clips already there
// would be logged as duplicates. Empty references are skipped.
void FrameList::BuildDictionary() {
  for (const auto& clip : animators) {
    FrameAnimator* ani = clip.GetOrNull();
    if (!ani) continue;
    if (anDic.Contains(ani->frameName)) {
      DebuggerXQ::LogError(this, "加入了重复的动画名字,请检查下动画队列");
      continue;
    }
    anDic.Add(ani->frameName, clip);
  }
}

void FrameList::WhenCreated() {
  BuildDictionary();
  if (randomPlay) {
    // The inner call passes null so that this lambda stays the display's completion callback.
    PlayRandom([this] { PlayRandom(nullptr); });
  } else if (!animators.empty() && animators.front()) {
    if (FrameAnimator* shown = Display()) {
      shown->ShowSpriteChange(*animators.front());
      shown->Play();
    }
  }
}

void FrameList::Play(const std::string& anName, Callback onComplete) {
  const engine::Ref<FrameAnimator>* clip = anDic.Find(anName);
  FrameAnimator* shown = Display();
  if (!clip || !*clip) {
    DebuggerXQ::LogError(this, anName + "动画未找到,请检查动画列表");
    return;
  }
  if (!shown) return;
  shown->ShowSpriteChange(**clip);
  shown->Play();
  shown->onComplete = std::move(onComplete);
}

void FrameList::PlayRandom(Callback onComplete) {
  if (randomList.empty()) {
    DebuggerXQ::LogError(this, "当前无可随机播放动画!请检查配置");
    return;
  }
  // Only the pick's name is used: the clip shown is the one anDic holds under that name, so a pick
  // whose name is not in the map logs an error and changes nothing.
  const engine::Ref<FrameAnimator>& pick = XQ_Tool::RangeList(randomList);
  std::string name = pick ? pick->frameName : std::string();
  const engine::Ref<FrameAnimator>* clip = anDic.Find(name);
  if (!clip || !*clip) {
    DebuggerXQ::LogError(this, name + "动画未找到,请检查动画列表");
    return;
  }
  FrameAnimator* shown = Display();
  if (!shown) return;
  shown->ShowSpriteChange(**clip);
  shown->Play();
  if (onComplete) shown->onComplete = std::move(onComplete);
}

void FrameList::AddComplete(Callback callback) {
  if (FrameAnimator* shown = Display()) shown->onComplete = std::move(callback);
}

void FrameList::SetFrameEvent(int index, Callback callback, int loop) {
  if (FrameAnimator* shown = Display()) shown->SetFrameEvent(index, std::move(callback), loop);
}

void FrameList::CleanFrameEvent() {
  if (FrameAnimator* shown = Display()) shown->CleanFrameEvent();
}

// `anList` must be another list, because this one's clips are cleared before the copy. The clips
// are shared by reference, and the frame type goes to the display animator, not to this list's own
// field.
void FrameList::Init(const FrameList& anList, bool dicNeedRefresh) {
  animators.clear();
  anDic.Clear();
  randomList.clear();
  animators = anList.animators;
  if (dicNeedRefresh) BuildDictionary();
  if (FrameAnimator* shown = Display()) shown->frameType = anList.frameType;
}

void FrameList::EditorInit() {
  if (animators.empty() || !animators.front()) return;
  if (FrameAnimator* shown = Display()) shown->ShowSpriteChange(*animators.front());
}

}  // namespace framework
