#pragma once

#include <string>

namespace qf::platform {

// Keys, hosts, tokens and links that differ from one release of the game to the next. docs/settings.md lists them.
// None of them is ever written to the log.
struct Settings {
  // The values the game was built with.
  static Settings FromBuild();
  // The same, each replaced by the environment variable of its name where one is set. The cipher cannot be replaced,
  // because another key would make every saved file unreadable. A value that could never be used (an address that could
  // never be asked, event tokens that are no JSON object of texts) is logged as an error naming its variable, and the
  // built-in value stays.
  static Settings FromBuildAndEnvironment();

  // The game's page by the store's own link, or on the web while no such link is set.
  std::string StoreAppPage() const;
  std::string StoreWebPage() const;

  std::string cipherKey;     // 32 characters
  std::string cipherVector;  // 16 characters

  std::string applicationId;
  std::string timeHost;
  std::string probeUrl;
  std::string remoteConfigUrl;
  std::string backendTitleId;

  std::string attributionAppToken;
  std::string attributionEventTokens;

  std::string adSdkKey;
  std::string openAdUnit;
  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;

  std::string storeAppLink;
  std::string storeWebLink;
};

}  // namespace qf::platform
