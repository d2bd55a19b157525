/*
 * Ties a placed building to its saved record and runs its timed jobs. Each job checks CanStart,
 * marks building and worker busy through BeginJob, starts the building's view and leaves the rest
 * to a delayed callback. The callbacks hold building and worker weakly, so a removed building
 * drops its job, while a vanished worker still lets the building become free through EndJob.
 */
#include "game/Building/BuildInfo.h"

#include "framework/Tool/DebuggerXQ.h"
#include "framework/Tool/XQ_Tool.h"
#include "game/Building/BuildingRender.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/Configs.h"
#include "game/DataMgr/DataMgr.h"
#include "game/LogicLayer/LogicActor.h"
#include "game/Loot/LootManager.h"
#include "game/RenderLayer/RenderObject.h"

namespace game {
namespace {

void Green(const std::string& text) { framework::DebuggerXQ::LogColor(text, framework::LogColor::Green); }

/// The object of the worker's view: its paired view's, else the one it names.
engine::SceneObject* ViewOf(LogicActor& actor) {
  // The paired view wins when both are present.
  if (RenderObject* view = actor.RenderObj.GetOrNull()) return &view->Object();
  return actor.viewObject.GetOrNull();
}

}  // namespace

BuildInfo::BuildInfo(const BuildConfig& config)
    : buildName(config.buildName), tileType(config.tileType), sizeX(config.sizeX), sizeY(config.sizeY) {}

void BuildInfo::LoadData(const std::shared_ptr<BuildData>& data) {
  if (!data) return;
  uid = data->uid;
  buildName = data->name;
  tileType = data->tileType;
  // The saved workerId is kept, but the job itself is not resumed.
  isWorking = false;
  workerId = data->workerId;
  // The pointer aims at the bag but shares ownership of the whole record, so the bag stays valid
  // as long as the building uses it, and changes to it land in the saved data.
  inventory = std::shared_ptr<Bag>(data, &data->inventory);
}

std::shared_ptr<BuildData> BuildInfo::CreateData(
    const engine::OrderedMap<glm::ivec3, std::shared_ptr<BuildData>, VecHash>& buildDic) {
  auto data = std::make_shared<BuildData>();
  // Counted before the new record is added: with 4 records present the uid is 5.
  data->uid = static_cast<int>(buildDic.Size()) + 1;
  data->name = buildName;
  data->tileType = tileType;
  // Entrance and cells are copied at this moment, so they must be set on the building beforehand.
  data->entrancePos = EntrancePos;
  data->allPos = allPos;
  data->isWorking = false;
  data->workerId = 0;
  uid = data->uid;
  inventory = std::shared_ptr<Bag>(data, &data->inventory);
  return data;
}

std::shared_ptr<BuildData> BuildInfo::BindRecord(
    engine::OrderedMap<glm::ivec3, std::shared_ptr<BuildData>, VecHash>& buildDic, glm::ivec3 anchor) {
  // An entry holding a null pointer counts as absent and is replaced by a new record.
  if (auto* saved = buildDic.Find(anchor); saved && *saved) {
    LoadData(*saved);
    return *saved;
  }
  auto data = CreateData(buildDic);
  buildDic.Set(anchor, data);
  return data;
}

bool BuildInfo::CanStart(const LogicActor* role, const char* job) const {
  if (!role) {
    framework::DebuggerXQ::LogError(this, std::string(job) + "没有角色：" + buildName);
    return false;
  }
  if (isWorking) {
    Green(buildName + "正在工作，" + job + "不能开始");
    return false;
  }
  // The callbacks reach the building through weak_from_this. Without a shared owner they would
  // find nothing, and the building would stay busy for good, so the job is refused before anything
  // changes.
  if (weak_from_this().expired()) {
    framework::DebuggerXQ::LogError(this, buildName + "的记录没有共享持有，" + job + "不能开始");
    return false;
  }
  return true;
}

void BuildInfo::BeginJob(LogicActor& role) {
  isWorking = true;
  role.IsWorking = true;
  if (engine::SceneObject* view = ViewOf(role)) view->SetActive(false);
}

void BuildInfo::EndJob(LogicActor* role) {
  // The role is null when the worker vanished during the job; the building is freed all the same.
  if (role) {
    if (engine::SceneObject* view = ViewOf(*role)) view->SetActive(true);
    role->IsWorking = false;
  }
  isWorking = false;
}

void BuildInfo::AnalyzeWorking(const std::shared_ptr<LogicActor>& role) {
  if (!CanStart(role.get(), "解析")) return;
  // Looked up before BeginJob, so having nothing to analyse leaves role and building untouched.
  std::optional<Item> item = DataMgr::GetResolvent();
  if (!item) {
    Green("背包里没有可以解析的物品");
    return;
  }
  BeginJob(*role);
  // The item is a local copy, so its count, table and icon can still be read after one is used up.
  DataMgr::UseItem(*item, 1);
  const int count = item->analyzeCount;
  Green("解析次数 " + std::to_string(count));
  if (count < 1) {
    // The record check refuses such items; one from an older save yields nothing rather than never ending.
    framework::DebuggerXQ::LogError(this, "解析物没有解析次数：" + item->itemName);
    EndJob(role.get());
    return;
  }
  if (auto* view = View<AnalyzeRender>()) view->StartAnalyze(kAnalyzeTime, count, item->icon);
  std::weak_ptr<BuildInfo> self = weak_from_this();
  std::weak_ptr<LogicActor> worker = role;
  // Shared by the repeated calls of the callback, which count their runs in it.
  auto done = std::make_shared<int>(0);
  // Copied for the callback, as the item is gone when this method returns.
  const auto table = item->analyzeItem;
  framework::XQ_Tool::DelayTime(
      kAnalyzeTime,
      [self, worker, done, count, table] {
        auto info = self.lock();
        if (!info) return;
        Green("解析--------");
        const int id = LootManager::GetRandomLoot(table);
        Green("解析获得的id " + std::to_string(id));
        // A roll of 0 means no loot. It still counts as a run, as does a result without a record,
        // so the job ends on time.
        if (id != 0) {
          if (auto record = ConfigConter::LoadItemConfig(id)) {
            Item got(*record, 1);
            if (auto* view = info->View<AnalyzeRender>()) view->GetItem(got.icon, 1);
            if (DataMgr::playerBag) DataMgr::PutInBag(*DataMgr::playerBag, got);
            Green("获得物品" + got.itemName);
          } else {
            framework::DebuggerXQ::LogError(info.get(), "解析结果没有物品配置：" + std::to_string(id));
          }
        }
        // With a count of 3 the runs come at about 3, 6 and 9 seconds, and the third one ends the
        // job.
        if (++*done == count) info->EndJob(worker.lock().get());
      },
      count);
}

void BuildInfo::RestaurantWorking(const std::shared_ptr<LogicActor>& role, Recipe& recipe) {
  if (!CanStart(role.get(), "烹饪")) return;
  // Checked before BeginJob, so a recipe without a dish does not occupy the worker.
  if (!DataMgr::GetRecipeFood(&recipe)) {
    framework::DebuggerXQ::LogError(this, "菜谱没有成品：" + recipe.name);
    return;
  }
  Green("开始烹饪--------");
  BeginJob(*role);
  // The cooking is booked at the start; the delay below just shows the result and frees the
  // worker.
  std::shared_ptr<const ItemConfig> food = DataMgr::CookFood(recipe);
  const std::string icon = food ? food->icon : std::string();
  if (auto* view = View<RestaurantRender>()) view->StartCooking(kCookTime, 1, icon);
  std::weak_ptr<BuildInfo> self = weak_from_this();
  std::weak_ptr<LogicActor> worker = role;
  // Captures the icon and not the recipe, which therefore need not outlive this call.
  framework::XQ_Tool::DelayTime(kCookTime, [self, worker, icon] {
    auto info = self.lock();
    if (!info) return;
    Green("烹饪结束--------");
    if (auto* view = info->View<RestaurantRender>(); view && !icon.empty()) view->GetItem(icon, 1);
    info->EndJob(worker.lock().get());
  });
}

void BuildInfo::HotelWorking(const std::shared_ptr<LogicActor>& role) {
  if (!CanStart(role.get(), "休息")) return;
  Green("开始休息--------");
  BeginJob(*role);
  if (auto* view = View<HotelRender>()) view->StartRest(kRestTime, 1);
  std::weak_ptr<BuildInfo> self = weak_from_this();
  std::weak_ptr<LogicActor> worker = role;
  framework::XQ_Tool::DelayTime(kRestTime, [self, worker] {
    auto info = self.lock();
    if (!info) return;
    Green("休息结束--------");
    auto actor = worker.lock();
    if (actor) {
      // The maximum is read when the rest ends, so a change during the rest is included.
      actor->hp = actor->maxHp;
      if (RenderObject* view = actor->RenderObj.GetOrNull()) view->HpRefresh(1);
    }
    // Paid even if the worker vanished meanwhile or the building has no view; the view just
    // displays the gain.
    DataMgr::CoinChange(kRestCoins);
    if (auto* view = info->View<HotelRender>()) view->GetCoin(kRestCoins);
    info->EndJob(actor.get());
  });
}

}  // namespace game
