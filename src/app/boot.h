#pragma once

namespace qf::app {

// Starts what runs ahead of any scene, then loads the boot scene. The engine and the platform must exist.
void StartGame();

}  // namespace qf::app
