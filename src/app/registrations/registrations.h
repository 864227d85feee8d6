#pragma once

#include "foundation/scope/container.h"

// What each layer puts in the container, and which interfaces of lower layers it stands behind.
namespace qf::app {

void RegisterFoundation(Container& container);
void RegisterUi(Container& container);
void RegisterServices(Container& container);
void RegisterGameplay(Container& container);
void RegisterProfile(Container& container);
void RegisterStore(Container& container);
void RegisterEvents(Container& container);
void RegisterDaily(Container& container);
void RegisterScreens(Container& container);

}  // namespace qf::app
