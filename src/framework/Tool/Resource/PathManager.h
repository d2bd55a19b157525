#pragma once
// Prefixes of the assets that are not configuration records: a user appends the asset's name.
#include <string>

namespace framework {

class PathManager {
 public:
  /// Building pictures of the placement fan.
  static inline const std::string ImagePath = "Image/";
  /// Templates of dropped items, placed buildings and farmland, the watering effect, floating texts.
  static inline const std::string CastenPath = "Casten/";
  static inline const std::string AnimalsPath = "Casten/Animals/";
  /// The crop sheet itself, hence no trailing slash.
  static inline const std::string CropPath = "Image/FarmingPlantsitems";
  /// Clip sets of roles and heroes.
  static inline const std::string FrameAnPath = "FrameAnimators/";
  static inline const std::string ItemIconPath = "ItemIcon/";
  static inline const std::string AdvIconPath = "AdvIcon/";
  static inline const std::string HeadIconPath = "HeadIcon/";
  static inline const std::string SKILL_DATA_PATH = "Assets/Data/Skill/";
};

}  // namespace framework
