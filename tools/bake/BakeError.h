#pragma once
// The one error the baker throws: its message names the source file (and line, where known) at fault,
// and the build prints it and fails.
#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bake
