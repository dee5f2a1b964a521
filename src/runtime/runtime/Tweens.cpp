/*
 * Keeps the list of running tweens and moves display objects along them on a millisecond clock.
 * Starting a tween records each property's current value and its goal; each update turns elapsed
 * time into progress, eases it and writes the result back. Completions run only once the finished
 * tweens are off the list, so a callback can change the list freely.
 */
#include "runtime/Tweens.h"

#include <algorithm>
#include <cmath>

namespace rt {

double Tweens::ease(Ease e, double k) {
  // The exact 1 matters: the exponential curve only reaches 1 - 2^-10, about 0.999, as k nears 1.
  if (k >= 1) return 1;
  if (k <= 0) return 0;
  // ExpoOut covers most of the way early: k = 0.5 gives 1 - 2^-5 = 0.96875.
  return e == Ease::Linear ? k : 1 - std::pow(2.0, -10 * k);
}

void Tweens::setProp(DisplayObject& o, TweenProp p, double v) {
  switch (p) {
    case TweenProp::Alpha:
      o.setAlpha(v);
      break;
    case TweenProp::X:
      o.setX(v);
      break;
    case TweenProp::Y:
      o.setY(v);
      break;
    case TweenProp::Rotation:
      o.setRotation(v);
      break;
    case TweenProp::ScaleX:
      o.setScaleX(v);
      break;
    case TweenProp::ScaleY:
      o.setScaleY(v);
      break;
  }
}

double Tweens::getProp(const DisplayObject& o, TweenProp p) {
  switch (p) {
    case TweenProp::Alpha:
      return o.alpha();
    case TweenProp::X:
      return o.x();
    case TweenProp::Y:
      return o.y();
    case TweenProp::Rotation:
      return o.rotation();
    case TweenProp::ScaleX:
      return o.scaleX();
    case TweenProp::ScaleY:
      return o.scaleY();
  }
  return 0;
}

void Tweens::cancel(const DisplayObject* target, const std::vector<TweenProp>& props) {
  for (auto& t : _tweens)
    if (t->key == target)
      for (auto p : props) t->props.erase(p);
  // A tween dropped here loses its onComplete without running it.
  std::erase_if(_tweens, [](const auto& t) { return t->props.empty(); });
}

// As cancel, by the properties a new tween takes over.
void Tweens::cancelProps(const DisplayObject* target, const TweenProps& props) {
  for (auto& t : _tweens)
    if (t->key == target)
      for (const auto& [p, v] : props) t->props.erase(p);
  std::erase_if(_tweens, [](const auto& t) { return t->props.empty(); });
}

void Tweens::cancelAll(const DisplayObject* target) {
  std::erase_if(_tweens, [&](const auto& t) { return t->key == target; });
}

uint64_t Tweens::to(const DisplayObjectPtr& target, double seconds, const TweenProps& props,
                    std::function<void()> onComplete, TweenOptions options) {
  if (!target) return 0;
  // Done before the zero-length case too, or an older tween would overwrite the values set at once
  // on its next step.
  cancelProps(target.get(), props);
  if (seconds <= 0) {
    // Reflected runs end where they started.
    bool backAtStart = options.reflect && options.repeat % 2 == 1;
    if (!backAtStart)
      for (auto& [p, v] : props) setProp(*target, p, v);
    if (onComplete) onComplete();
    return 0;
  }
  auto t = std::make_shared<Tween>();
  t->id = _next++;
  t->target = target;
  // The raw pointer is only compared, never dereferenced, so it may outlive the object.
  t->key = target.get();
  // Counts from the time last given to update or setNow, not from a clock read here.
  t->start = _now;
  t->durationMs = seconds * 1000;
  for (auto& [p, v] : props) t->props[p] = {getProp(*target, p), v};
  t->onComplete = std::move(onComplete);
  t->options = options;
  _tweens.push_back(t);
  return t->id;
}

void Tweens::applyAt(Tween& t, double k, bool reversed) {
  auto target = t.target.lock();
  if (!target) return;
  double e = ease(t.options.ease, k);
  for (auto& [p, ft] : t.props) {
    // A reversed run eases from its own start: 0 to 10 at e = 0.75 gives 10 + (0 - 10) * 0.75 =
    // 2.5.
    double from = reversed ? ft.second : ft.first, to = reversed ? ft.first : ft.second;
    setProp(*target, p, from + (to - from) * e);
  }
}

void Tweens::stop(const DisplayObject* target) {
  std::vector<std::shared_ptr<Tween>> mine;
  for (auto& t : _tweens)
    if (t->key == target) mine.push_back(t);
  if (mine.empty()) return;
  std::erase_if(_tweens, [&](const auto& t) { return t->key == target; });
  for (auto& t : mine) {
    int legs = 1 + t->options.repeat;
    // With reflect, repeat 1 makes two legs and ends at the starting value; repeat 2 makes three
    // and ends at the goal.
    bool endsReversed = t->options.reflect && legs % 2 == 0;
    applyAt(*t, 1, endsReversed);
  }
  // An earlier completion may release the object, in which case the remaining ones are skipped.
  for (auto& t : mine)
    if (t->onComplete && !t->target.expired()) t->onComplete();
}

bool Tweens::isTweening(const DisplayObject* target) const {
  return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& t) { return t->key == target; });
}

void Tweens::clear() {
  _tweens.clear();
}

void Tweens::update(double nowMs) {
  _now = nowMs;
  std::vector<std::shared_ptr<Tween>> finished;
  // Stepping erases from _tweens, so the loop walks a copy and skips entries no longer listed.
  auto snapshot = _tweens;
  for (auto& t : snapshot) {
    if (std::find(_tweens.begin(), _tweens.end(), t) == _tweens.end()) continue;
    if (t->target.expired()) {
      std::erase(_tweens, t);
      continue;
    }
    double k = (nowMs - t->start) / t->durationMs;
    // Start moves by whole durations, so overshoot carries into the next run: start 0, duration
    // 100, repeat 2 at 250 ends with runsDone 2, start 200, k 0.5.
    while (k >= 1 && t->runsDone < t->options.repeat) {
      ++t->runsDone;
      t->start += t->durationMs;
      k = (nowMs - t->start) / t->durationMs;
    }
    bool reversed = t->options.reflect && t->runsDone % 2 == 1;
    if (k >= 1) {
      applyAt(*t, 1, reversed);
      std::erase(_tweens, t);
      finished.push_back(t);
    } else {
      applyAt(*t, k, reversed);
    }
  }
  for (auto& t : finished)
    if (t->onComplete) t->onComplete();
}

}  // namespace rt
