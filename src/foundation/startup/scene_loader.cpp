#include "foundation/startup/scene_loader.h"

#include "engine/core/log.h"
#include "foundation/scope/container.h"
#include "foundation/startup/network_status.h"

namespace qf::inline foundation {

QF_COMPONENT(SceneLoader);

void SceneLoader::Configure(const Attributes& attributes) {
  attributes.Read("loadingTime", loadingTime_);
  attributes.Read("spawnScrollScreensTime", spawnScrollScreensTime_);
  if (spawnScrollScreensTime_ >= loadingTime_) attributes.Fail("the menu pages must be spawned before loading ends");
}

void SceneLoader::Start() {
  lastUpdate_ = Time::RealNow() - Time::UnscaledDelta();  // The frame that starts it counts.
  if (auto* presenter = Find<LoadingPresenter>()) presenter->ShowLoadingScreen();
}

void SceneLoader::Update() {
  if (elapsed_ < loadingTime_) {
    // Real time: the first frames build much, and game time counts a slow frame as a short one.
    elapsed_ += static_cast<float>(Time::RealNow() - std::exchange(lastUpdate_, Time::RealNow()));
    OnLoadingProgress(elapsed_ / loadingTime_);
  } else {
    const auto* ads = Find<AdsReadiness>();
    if (!ads || ads->IsSdkInitialized()) FinishLoading();
    if (!std::exchange(checkWifi_, true)) {
      if (auto* network = Find<NetworkStatus>()) network->CheckCurrentNetworkStatus();
    }
  }

  if (elapsed_ >= spawnScrollScreensTime_ && !std::exchange(isSpawnScrollScreens_, true)) {
    if (auto* presenter = Find<LoadingPresenter>()) presenter->SpawnMenuPages();
  }
}

void SceneLoader::FinishLoading() {
  auto* reporter = Find<LoadingReporter>();
  if (reporter) reporter->LogFunnelLoadingStart();
  isDone_ = true;
  log::Info("loading done");
  // A subscriber that fails must not make loading end again in every frame.
  log::Guarded("OnLoadingDone", OnLoadingDone);
  SetEnabled(false);
  if (!reporter) return;
  reporter->LogFunnelLoadingEnd();
  reporter->SetUserProperties();
}

void SceneLoader::OnDisable() {
  OnLoadingDone.Clear();
  OnLoadingProgress.Clear();
}

}  // namespace qf::inline foundation
