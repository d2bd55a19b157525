#pragma once
// What the device can reach, as the game option `--network none|carrier|lan` sets it (default lan).
// With none every request fails at once with an error that says so; carrier and lan both transfer.
#include <optional>
#include <string_view>

#include "engine/scene/Engine.h"

namespace engine {

enum class Reach { None, Carrier, Lan };

/// "none", "carrier" or "lan".
std::string_view ReachName(Reach reach);
/// Empty for any other word.
std::optional<Reach> ParseReach(std::string_view word);

class Network : public Module {
 public:
  explicit Network(Engine&) {}

  Reach Reachability() const { return reach_; }
  void SetReachability(Reach reach) { reach_ = reach; }

 private:
  Reach reach_ = Reach::Lan;
};

}  // namespace engine
