/*
 * Brings the game up in a fixed order, then drives its logic at a fixed rate independent of the
 * frame rate. Start-up connects the services, puts a save into DataMgr::data and only then runs
 * the steps that use it. Each frame adds its time to an accumulator, and logic steps run until
 * they have caught up with it. Quitting writes the same shared save back to the store.
 */
#include "game/Manager/Init.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "framework/Runtime/Core/UIModule.h"
#include "framework/Runtime/LogicFrameSyncConfig.h"
#include "framework/Runtime/LogicTimer.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/Audio/AudioMgr.h"
#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Config/ConfigConter.h"
#include "game/DataMgr/DataMgr.h"
#include "game/Manager/StartupHooks.h"

namespace game {

namespace {
// The running engine's preference store; calls made without one read the fallback and write nothing.
engine::Preferences* Prefs() {
  return engine::Engine::HasCurrent() ? &engine::Engine::Current().Get<engine::Preferences>() : nullptr;
}
}  // namespace

void Init::ConnectServices() {
  framework::AudioMgr::StoreMusicFlag = &DataMgr::MusicType;
  framework::AudioMgr::StoreSoundFlag = &DataMgr::SoundType;
  // Each callback looks the store up when it is called instead of capturing it, so none holds a
  // pointer to an engine that has gone.
  framework::XQ_Tool::SetPreferences({
      .GetString =
          [](const std::string& key, const std::string& fallback) {
            return Prefs() ? Prefs()->GetString(key, fallback) : fallback;
          },
      .SetString =
          [](const std::string& key, const std::string& value) {
            if (auto* p = Prefs()) p->SetString(key, value);
          },
      .GetInt = [](const std::string& key,
                   int fallback) { return Prefs() ? Prefs()->GetInt(key, fallback) : fallback; },
      .SetInt =
          [](const std::string& key, int value) {
            if (auto* p = Prefs()) p->SetInt(key, value);
          },
  });
}

void Init::WhenStarted() {
  StartupHooks::RunStep(kFrameBaseInit);
  ConnectServices();
  // Must precede the lines below, which copy and dereference DataMgr::data.
  LoadOrCreateSave();
  ConfigConter::Initialized();
  playerData = DataMgr::data;
  DataMgr::data->InitRecipes();
  DataMgr::BagInit();
  framework::AudioController::GetInstance().PlayMusicFade(kTitleMusic, kTitleMusicFade);
  StartupHooks::PopWindow(kMazeStartWindow);
}

void Init::LoadOrCreateSave() {
  auto& store = engine::Engine::Current().Get<engine::SaveStore>();
  // A save that could not be written tells the player, besides the log line.
  store.SetFailureHandler(
      [](std::string_view, const std::string&) { framework::UIModule::Instance().ShowTip(kSaveFailedTip); });
  if (store.Has(kSaveKey)) {
    // The store moves an unreadable file aside before it tries the backup.
    std::filesystem::path file =
        engine::Engine::Current().Settings().dataDir / engine::SaveStore::FileOf(kSaveKey);
    // Taken before the load, because afterwards a missing file could mean either moved aside or
    // never there. With a damaged file and a good backup, hadFile is true and the file is gone, so
    // the error is logged and play still continues from the backup.
    bool hadFile = std::filesystem::exists(file);
    auto loaded = store.Load<PlayerData>(kSaveKey);
    if (hadFile && !std::filesystem::exists(file))
      engine::Log::Errorf("save \"{}\" is damaged; it was moved aside and is kept", kSaveKey);
    if (loaded) {
      framework::DebuggerXQ::LogColor(this, "加载存档", framework::LogColor::Green);
      DataMgr::data = std::make_shared<PlayerData>(std::move(*loaded));
      // Works on the save just installed, so it follows the assignment.
      DataMgr::UpgradeData();
      return;
    }
    engine::Log::Errorf("save \"{}\" and its backup could not be read; both are kept, a new game starts",
                        kSaveKey);
  }
  // Reached both when no save exists and when neither copy could be read.
  framework::DebuggerXQ::LogColor(this, "新存档", framework::LogColor::Green);
  DataMgr::CreatePlayerData();
}

// With a 0.066 s interval and 0.016 s frames, the first frame runs a step at once and the next
// waits for the fifth frame, when 0.080 passes 0.066. A first frame of 0.2 s runs four steps, due
// at 0, 0.066, 0.132 and 0.198.
void Init::EachFrame() {
  mAccLogicRunTiem += engine::Engine::Current().GetClock().FrameTime();
  while (mNextLogicRunTiem < mAccLogicRunTiem) LogicStep();
}

void Init::LogicStep() {
  StartupHooks::RunStep(kBuffStep);
  framework::LogicTimerManager::Instance().OnLogicFrameUpdate();
  if (framework::FrameController::This)
    framework::FrameController::This->OnLogicFrameUpdate();
  else
    StartupHooks::ReportMissing("FrameController");
  StartupHooks::RunStep(kAdvStep);
  // This advance is what ends the loop in EachFrame; a missing service above is only reported, so
  // the clock still moves.
  mNextLogicRunTiem += framework::LogicFrameSyncConfig::logicFrameInterval;
  framework::LogicFrameSyncConfig::logicFrameid += 1;
}

void Init::WhenQuitting() {
  // Quitting before a save was set up has nothing to store.
  if (!DataMgr::data) return;
  engine::Engine::Current().Get<engine::SaveStore>().Save(kSaveKey, *DataMgr::data);
}

}  // namespace game
