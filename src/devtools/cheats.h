#pragma once

// The developer commands that also have a button of their own. The menu finds the others through `Commands`.
namespace qf::devtools {

void NEXT_LEVEL();
void PREV_LEVEL();

}  // namespace qf::devtools
