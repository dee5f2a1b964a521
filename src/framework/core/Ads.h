#pragma once
#include "util/Callbacks.h"

namespace qg {

// Advertising facade. This edition shows no adverts: each call only leaves a trace.
class Ads {
 public:
  void showBanner();
  void hideBanner();
  void showInterstitial();
  // Completes at once, before returning.
  void showMoPubInterstitial(Action onComplete = nullptr);
  void syncLayout();
};

}  // namespace qg
