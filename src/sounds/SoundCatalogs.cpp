/*
 * Lists the catalogues as factories, built once on the first call of all(); a catalogue itself is
 * made only when its factory is called, and each call makes a new one.
 */
#include "sounds/SoundCatalogs.h"

#include "sounds/SoundsCommon.h"
#include "sounds/SoundsMenu.h"
#include "sounds/SoundsMusic.h"
#include "sounds/SoundsRoom1.h"

namespace qg {
namespace {
template <class C>
SoundCatalogs::Factory factory() {
  return [] { return std::make_shared<C>(); };
}
}  // namespace

const std::vector<SoundCatalogs::Factory>& SoundCatalogs::all() {
  static const std::vector<Factory> catalogs{factory<SoundsCommon>(), factory<SoundsMenu>(),
                                             factory<SoundsMusic>(), factory<SoundsRoom1>()};
  return catalogs;
}

}  // namespace qg
