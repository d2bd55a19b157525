#include "app/Registration.h"

namespace app {

void RegisterTypes() {}

}  // namespace app
