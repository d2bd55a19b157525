#pragma once
// Registers every component and reflected type by name, once at start-up.
namespace app {
void RegisterTypes();
}
