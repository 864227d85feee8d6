#pragma once

#include "foundation/scope/singleton_behaviour.h"

namespace qf::inline foundation {

// What the loading sequence shows.
class LoadingPresenter {
 public:
  virtual void ShowLoadingScreen() = 0;
  // With the home page as the current one.
  virtual void SpawnMenuPages() = 0;

 protected:
  ~LoadingPresenter() = default;
};

// Loading does not end before the advert SDK is ready.
class AdsReadiness {
 public:
  virtual bool IsSdkInitialized() const = 0;

 protected:
  ~AdsReadiness() = default;
};

// Where the end of loading is reported.
class LoadingReporter {
 public:
  virtual void LogFunnelLoadingStart() = 0;
  virtual void LogFunnelLoadingEnd() = 0;
  virtual void SetUserProperties() = 0;

 protected:
  ~LoadingReporter() = default;
};

// Runs the loading screen of the game scene, and says once when the player can act.
class SceneLoader : public SingletonBehaviour<SceneLoader> {
 public:
  Signal<> OnLoadingDone;
  // The share of the loading time that has passed; the last value can be slightly over 1.
  Signal<float> OnLoadingProgress;

  bool IsLoadingDone() const { return isDone_; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FinishLoading();

  float loadingTime_ = 2.75f;
  float spawnScrollScreensTime_ = 0.25f;
  float elapsed_ = 0;
  double lastUpdate_ = 0;
  bool isSpawnScrollScreens_ = false;
  bool checkWifi_ = false;
  bool isDone_ = false;
};

}  // namespace qf::inline foundation
