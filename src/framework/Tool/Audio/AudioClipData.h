#pragma once
// The older sound player's names: what a sound is for, its record, and the sounds by name.
#include <cstdint>
#include <string>

namespace framework {

enum class AudioType : std::int32_t { 音效 = 0, 背景音乐 = 1 };

struct AudioClipData {
  std::string audioName;
  double clipVolume = 1;
  AudioType audioType = AudioType::音效;

  template <class V>
  void Fields(V& v) {
    v("audioName", audioName);
    v("clipVolume", clipVolume);
    v("audioType", audioType);
  }
};

enum class MusicAudio : std::int32_t {
  无 = 0,
  按钮1,
  属性升级按钮,
  弹窗,
  获取奖励,
  弹丸发射,
  石子命中,
  毒液命中,
  撞击,
  受击主角,
  死亡主角,
  死亡怪物,
  地雷爆炸,
  电磁炮,
  激光射线,
  代币不足,
  局外背景音乐,
  战斗音乐,
  出卡,
  抽卡粒子,
  命中冻结,
  震荡波,
  神降,
  复活,
  蜘蛛死亡,
  老鼠死亡,
  蝎子死亡,
  蜥蜴死亡,
  狼死亡,
  鸟死亡,
  蝙蝠死亡,
  野猪死亡,
  熊死亡,
  猴子死亡,
  毒蛙死亡,
  蛇死亡,
  狼BOSS死亡,
  野猪BOSS死亡,
};

}  // namespace framework
