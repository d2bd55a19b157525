#pragma once
// Registers the window framework's reflected and component types by name; the app calls it once at
// start-up, beside the other type registrations.
namespace framework {
void RegisterWindowTypes();
}
