#pragma once

namespace qf::devtools {

// Saves the screen into the data folder, named after the level, the date and the store size that `sizeIndex` (0 to 2)
// stands for. Another index saves nothing.
void SaveScreenshot(int sizeIndex);

}  // namespace qf::devtools
