/*
 * Lists factories rather than catalogues, the three shared ones first and then one per room in
 * table order; each call of a factory makes a new catalogue object.
 */
#include "rooms/SoundCatalogs.h"

#include "rooms/RoomTable.h"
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

std::vector<SoundCatalogs::Factory> SoundCatalogs::all() {
  std::vector<Factory> catalogs{factory<SoundsCommon>(), factory<SoundsMenu>(), factory<SoundsMusic>()};
  for (const auto& room : RoomTable::all()) catalogs.push_back(room.sounds);
  return catalogs;
}

}  // namespace qg
