#include "app/Registration.h"

int main() {
  app::RegisterTypes();
  return 0;
}
