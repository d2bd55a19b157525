#pragma once
// A character's set of clips, played by name on one display animator. The clip animators only hold
// sprites and settings and are never stepped themselves (keep them on inactive objects or disabled).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/Tool/Frame/FrameAnimator.h"

namespace framework {

class FrameList : public engine::Component {
 public:
  using Callback = FrameAnimator::Callback;

  /// The animator that displays; taken from the same object when empty.
  engine::Ref<FrameAnimator> curShowFrame;
  FrameAnName frameType = FrameAnName::YellowWarrior;
  std::vector<engine::Ref<FrameAnimator>> animators;
  /// Clips by name, built when the set is created; the first clip of a name wins.
  engine::OrderedMap<std::string, engine::Ref<FrameAnimator>> anDic;
  bool randomPlay = false;
  std::vector<engine::Ref<FrameAnimator>> randomList;

  /// Plays the clip of that name; `onComplete` replaces the earlier callback, even when null. An unknown
  /// name logs an error and the current clip plays on.
  void Play(const std::string& anName, Callback onComplete = {});
  /// Plays a random clip of randomList; a null `onComplete` keeps the earlier one.
  void PlayRandom(Callback onComplete = {});
  void AddComplete(Callback callback);
  void SetFrameEvent(int index, Callback callback, int loop);
  void CleanFrameEvent();
  /// Takes over the clips of `anList` (a clip set made from its template). Without `dicNeedRefresh`
  /// the name map stays empty, so Play by name fails until it is rebuilt. Random play has no clips.
  void Init(const FrameList& anList, bool dicNeedRefresh);
  /// Shows the first clip for a preview.
  void EditorInit();

  void WhenCreated() override;

  template <class V>
  void Fields(V& v) {
    v("curShowFrame", curShowFrame);
    v("frameType", frameType);
    v("animators", animators);
    v("randomPlay", randomPlay);
    v("randomList", randomList);
  }
  STEW_REFLECT(FrameList, engine::Component)

 private:
  void BuildDictionary();
  FrameAnimator* Display();
};

}  // namespace framework
