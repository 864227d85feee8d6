#pragma once

#include "platform/device_clock.h"
#include "platform/dispatcher.h"
#include "platform/faults.h"
#include "platform/file_commits.h"
#include "platform/files.h"
#include "platform/lifecycle.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace qf::platform {

// What every local service stands on. All of it outlives the services and their work.
struct LocalContext {
  const Settings& settings;
  const WindowHooks& window;
  const Faults& faults;
  const DeviceClock& clock;
  Files& files;
  Dispatcher& dispatcher;
  Lifecycle& lifecycle;
  // The records' commits, for what must reach the disk together with them.
  FileCommits& commits;
};

}  // namespace qf::platform
