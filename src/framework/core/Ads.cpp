/*
 * Leaves a log line for each advertising call; showMoPubInterstitial also runs its callback, so
 * that a game waiting for the advert's end carries on.
 */
#include "core/Ads.h"

#include "runtime/Log.h"
#include "util/Utility.h"

namespace qg {

void Ads::showBanner() {
  rt::Log::write("Ads::showBanner");
}

void Ads::hideBanner() {
  rt::Log::write("Ads::hideBanner");
}

void Ads::showInterstitial() {
  rt::Log::write("Ads::showInterstitial");
}

void Ads::showMoPubInterstitial(Action onComplete) {
  rt::Log::write("Ads::showMoPubInterstitial");
  Utility::execute(onComplete);
}

void Ads::syncLayout() {
  rt::Log::write("Ads::syncLayout");
}

}  // namespace qg
