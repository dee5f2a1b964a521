/*
 * Goes through its pictures once per idle turn: finished decodes are installed, the display trees
 * are walked to stamp what they show with the turn's number, and pixels with old stamps are
 * released. The stamp, `_lastNeeded`, links these steps, so marking has to come before freeing. A
 * picture queued by markTree comes back through takeDecoded at a later turn. The list holds weak
 * references, so it keeps no picture alive.
 */
#include "runtime/PictureKeeper.h"

#include <algorithm>

#include "runtime/Bitmap.h"

namespace rt {

PictureKeeper& PictureKeeper::shared() {
  static PictureKeeper keeper;
  return keeper;
}

void PictureKeeper::adopt(const BitmapDataPtr& picture) {
  if (_pictures.size() >= _compactAt) {
    // Without idle turns nothing else drops the pictures that are gone.
    std::erase_if(_pictures, [](const auto& weak) { return weak.expired(); });
    // Doubling keeps sweeps rare as the list grows: 3000 live pictures put the next sweep at 6000,
    // while 200 leave it at 1024.
    _compactAt = std::max<size_t>(1024, _pictures.size() * 2);
  }
  _pictures.push_back(picture);
}

void PictureKeeper::addNear(std::weak_ptr<const void> owner, Trees trees) {
  _near.push_back({std::move(owner), std::move(trees)});
}

bool PictureKeeper::idle(const DisplayObject& stage, std::chrono::steady_clock::time_point deadline,
                         const Made& made, const Held& held) {
  BitmapData::s_turn = ++_turn;
  const auto now = std::chrono::steady_clock::now();
  _turns.emplace_back(_turn, now);
  takeDecoded(deadline, made);
  markNeeded(stage, held);
  freeUnneeded(now);
  return _worker.busy();
}

void PictureKeeper::takeDecoded(std::chrono::steady_clock::time_point deadline, const Made& made) {
  while (std::chrono::steady_clock::now() < deadline) {
    auto done = _worker.take();
    if (!done) return;
    auto picture = done->picture.lock();
    if (!picture) continue;
    // Asked before install, so that `made` runs only for a picture that was not ready until now.
    const bool wasReady = picture->ready();
    picture->install(std::move(done->pixels), done->decoded, done->error);
    if (!wasReady && made) made(picture, std::move(done->prepared));
  }
}

void PictureKeeper::markNeeded(const DisplayObject& stage, const Held& held) {
  markTree(stage, held);
  std::erase_if(_near, [](const Near& near) { return near.owner.expired(); });
  std::vector<DisplayObjectPtr> trees;
  for (const auto& near : _near) near.trees(trees);
  for (const auto& tree : trees)
    if (tree) markTree(*tree, held);
}

void PictureKeeper::markTree(const DisplayObject& node, const Held& held) {
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
    const BitmapDataPtr& picture = bitmap->bitmapData();
    // A held picture gets no stamp, so its own pixels age and are released even while it is on the
    // stage.
    if (picture && picture->redecodable() && !(held && held(*picture))) {
      picture->_lastNeeded = _turn;
      // The same picture is met at every turn until it is taken in; the flag keeps it from being
      // queued again.
      if (!picture->_made && !picture->_queued) {
        picture->_queued = true;
        _worker.add(picture);
      }
    }
  }
  for (const auto& child : node.children()) markTree(*child, held);
}

bool PictureKeeper::showsUnready(const DisplayObject& tree, const Held& ready) {
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&tree)) {
    const BitmapDataPtr& picture = bitmap->bitmapData();
    if (picture && !ready(*picture)) return true;
  }
  for (const auto& child : tree.children())
    if (showsUnready(*child, ready)) return true;
  return false;
}

void PictureKeeper::freeUnneeded(std::chrono::steady_clock::time_point now) {
  const uint64_t oldest = oldestTurnKept(now);
  size_t bytes = 0;
  std::vector<BitmapDataPtr> spare;  // in memory, not needed at this turn
  std::erase_if(_pictures, [&](const std::weak_ptr<BitmapData>& weak) {
    auto picture = weak.lock();
    if (!picture) return true;
    if (!picture->_made || !picture->_source) return false;
    if (picture->_lastNeeded < oldest) {
      picture->release();
      return false;
    }
    bytes += picture->byteSize();
    if (picture->_lastNeeded < _turn) spare.push_back(std::move(picture));
    return false;
  });
  // Needed pictures count towards the bytes but are not in `spare`, so they can exceed the budget
  // alone. With a budget of 100, 80 needed and spares of 30 and 20, dropping the older 30 reaches
  // 100 and stops.
  if (bytes <= _budget) return;
  std::sort(spare.begin(), spare.end(),
            [](const auto& a, const auto& b) { return a->_lastNeeded < b->_lastNeeded; });
  for (const auto& picture : spare) {
    if (bytes <= _budget) return;
    bytes -= picture->byteSize();
    picture->release();
  }
}

// The first turn within the time unneeded pictures are kept.
uint64_t PictureKeeper::oldestTurnKept(std::chrono::steady_clock::time_point now) {
  while (_turns.size() > 1 && now - _turns.front().second >= _keptUnneeded) _turns.pop_front();
  // The newest turn is never popped, so front() is valid even with a keeping time of zero.
  return _turns.front().first;
}

size_t PictureKeeper::decodedBytes() {
  size_t bytes = 0;
  for (const auto& weak : _pictures)
    if (auto picture = weak.lock(); picture && picture->_made && picture->_source)
      bytes += picture->byteSize();
  return bytes;
}

}  // namespace rt
