#pragma once
// The live record of a placed building, beside its saved BuildData, and the three jobs that put a role
// inside it for a while: analysing a 解析物 in the research lab (3 s per result), cooking a recipe in
// the restaurant (4 s) and resting in the hotel (10 s, full hit points and 100 coins). A job hides the
// worker's view while it runs and shows it again at the door. The clocks are render-time delays.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Building/BuildConfig.h"
#include "game/Config/ConfigEnums.h"
#include "game/Data/Bag.h"
#include "game/Data/PlayerData.h"

namespace game {

class LogicActor;
struct Recipe;

/// Held by a shared pointer (the island map's buildList): a running job keeps only a weak hold on it.
class BuildInfo : public std::enable_shared_from_this<BuildInfo> {
 public:
  /// Seconds per analysis result, of a cooking and of a rest.
  static constexpr float kAnalyzeTime = 3, kCookTime = 4, kRestTime = 10;
  /// Coins a rest pays.
  static constexpr int kRestCoins = 100;

  int uid = 0;
  std::string buildName;
  TileType tileType = TileType::Water;
  int sizeX = 0;
  int sizeY = 0;
  glm::ivec3 EntrancePos{0, 0, 0};
  std::vector<glm::ivec3> allPos;
  /// A job runs.
  bool isWorking = false;
  /// The building's scene object, which carries its view.
  engine::Ref<engine::SceneObject> buildingObj;
  /// 0 = none, else a roleID.
  int workerId = 0;
  /// The building's own bag: the saved record's once the record is bound (shared, not copied).
  std::shared_ptr<Bag> inventory = std::make_shared<Bag>(20);

  BuildInfo() = default;
  /// Name, kind and size from the config; no cells yet.
  explicit BuildInfo(const BuildConfig& config);

  /// Takes over a saved record: uid, name, kind and worker, and shares its bag. A job never outlives the
  /// process, so the building starts idle whatever the record says.
  void LoadData(const std::shared_ptr<BuildData>& data);
  /// A new saved record of this building: uid = the number of records in `buildDic` + 1, its name,
  /// kind, entrance and cells, idle, no worker, an empty bag of 20 that this record then shares.
  std::shared_ptr<BuildData> CreateData(
      const engine::OrderedMap<glm::ivec3, std::shared_ptr<BuildData>, VecHash>& buildDic);
  /// The saved record under `anchor`: loaded when there is one, else made (CreateData) and added there.
  std::shared_ptr<BuildData> BindRecord(
      engine::OrderedMap<glm::ivec3, std::shared_ptr<BuildData>, VecHash>& buildDic, glm::ivec3 anchor);

  /// Analyses the first 解析物 of the player's bag (one used up): its analyzeCount results, one roll of
  /// its table every 3 s, each result popped by the lab's view and put into the player's bag. Refused,
  /// with a log line, while a job runs, without a role or without anything to analyse.
  void AnalyzeWorking(const std::shared_ptr<LogicActor>& role);
  /// Cooks the recipe (one more cooking of it): 4 s, then the dish's icon pops. The dish goes into no bag.
  void RestaurantWorking(const std::shared_ptr<LogicActor>& role, Recipe& recipe);
  /// Rests the role 10 s: then full hit points, and the player gains 100 coins.
  void HotelWorking(const std::shared_ptr<LogicActor>& role);

  /// The common start and end of a job: the flags, and the worker's view hidden, then shown.
  void BeginJob(LogicActor& role);
  void EndJob(LogicActor* role);

  /// The view of kind T on the building's object, or null.
  template <class T>
  T* View() const {
    return buildingObj ? buildingObj->Get<T>() : nullptr;
  }

 private:
  /// Refused (logged) while a job runs, without a role, or when the record is not shared.
  bool CanStart(const LogicActor* role, const char* job) const;
};

}  // namespace game
