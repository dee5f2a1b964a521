#include "sounds/SoundCatalogs.h"

#include "sounds/SoundsCommon.h"
#include "sounds/SoundsMenu.h"
#include "sounds/SoundsMusic.h"

namespace qg {
namespace {
template <class C>
SoundCatalogs::Factory factory() {
  return [] { return std::make_shared<C>(); };
}
}  // namespace

const std::vector<SoundCatalogs::Factory>& SoundCatalogs::all() {
  static const std::vector<Factory> catalogs{factory<SoundsCommon>(), factory<SoundsMenu>(), factory<SoundsMusic>()};
  return catalogs;
}

}  // namespace qg
