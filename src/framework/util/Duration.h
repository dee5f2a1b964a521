#pragma once

namespace qg {

// Animation lengths in seconds. Each belongs to a class (essential, low cost,
// expensive); a switched-off class gives 0, so the same code runs animated or at
// once. The switches are read at every call.
class Duration {
 public:
  // expensive
  static double sceneZoom() { return expensive(1); }
  static double sceneFade() { return expensive(2); }
  static double sceneZoomFade() { return expensive(0.5); }
  static double sceneFadeBack() { return expensive(0.5); }
  static double outro() { return expensive(1); }
  static double intro() { return expensive(2); }
  // low cost
  static double itemPickup() { return lowCost(0.5); }
  static double itemPickupBlink() { return lowCost(0.4); }
  static double itemRemove() { return lowCost(0.5); }
  // essential
  static double spriteFade() { return essential(0.5); }
  static double sequenceBlink() { return essential(0.4); }
  static double memoryFlip() { return essential(0.3); }
  static double levelButtonMove() { return essential(0.3); }
  static double consoleBlink() { return essential(0.3); }
  static double puzzleRotation() { return essential(0.5); }
  static double puzzleSwap() { return essential(0.5); }

  static bool essentialAnimationEnabled();
  static bool lowCostAnimationEnabled();
  static bool expensiveAnimationEnabled();

 private:
  static double essential(double seconds) { return essentialAnimationEnabled() ? seconds : 0; }
  static double lowCost(double seconds) { return lowCostAnimationEnabled() ? seconds : 0; }
  static double expensive(double seconds) { return expensiveAnimationEnabled() ? seconds : 0; }
};

}  // namespace qg
