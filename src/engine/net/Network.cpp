/*
 * Converts Reach values to and from the words of the network option.
 */
#include "engine/net/Network.h"

namespace engine {

std::string_view ReachName(Reach reach) {
  switch (reach) {
    case Reach::None:
      return "none";
    case Reach::Carrier:
      return "carrier";
    case Reach::Lan:
      return "lan";
  }
  return "lan";
}

std::optional<Reach> ParseReach(std::string_view word) {
  // Compares against ReachName so both directions share one spelling; case matters, so "LAN" gives
  // nothing.
  for (Reach r : {Reach::None, Reach::Carrier, Reach::Lan})
    if (ReachName(r) == word) return r;
  return std::nullopt;
}

}  // namespace engine
