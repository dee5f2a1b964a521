#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "escapes/EngineTypes.h"
#include "escapes/Game.h"
#include "escapes/RoomRegistration.h"
#include "escapes/SceneList.h"
#include "escapes/Walkthrough.h"
#include "export/DocumentCatalog.h"
#include "game/GameMain.h"

namespace qg {

// One line of the room table: a room's number, its qualified name, how to build it,
// and what it brings (its package with the scene documents drawn from it, its own
// sound catalogue, its walkthrough and its items' names). Everything is read off the
// room's class:
//   RoomEntry::of<Room1>(1)
// where Room1 declares `using Scenes = SceneList<...>`, `using Sounds = SoundsRoom1`,
// `using Steps = Room1Steps` and `using Names = Room1ItemNames`.
struct RoomEntry {
  int number = 0;
  std::string qualifiedName;  // "corvelstudio.game::Room1"
  Game::RoomFactory factory;
  std::string packageFile;  // "Rooms/Room1", inside the asset directory, without the extension
  std::vector<DocumentCatalog::Factory> documents;
  std::function<SoundCatalogPtr()> sounds;
  Walkthrough walkthrough;
  ItemNames itemNames;
  // The placeholder art's drawings of the pictures that carry meaning, where the room
  // has them (`struct Art { static DocumentCatalog::Painters painters(); }`).
  DocumentCatalog::Painters art;

  template <class R>
  static RoomEntry of(int number) {
    RoomEntry entry;
    entry.number = number;
    entry.qualifiedName = GameMain::qualifiedName(number);
    entry.factory = [](IPackagePtr packageBacking, int seed) -> std::shared_ptr<Room> {
      return std::make_shared<R>(std::move(packageBacking), seed);
    };
    entry.packageFile = "Rooms/" + entry.qualifiedName.substr(entry.qualifiedName.find("::") + 2);
    entry.documents = documentsOf(typename R::Scenes{});
    entry.sounds = [] { return std::make_shared<typename R::Sounds>(); };
    entry.walkthrough = R::Steps::walkthrough();
    entry.itemNames = R::Names::names();
    if constexpr (requires { R::Art::painters(); }) entry.art = R::Art::painters();
    return entry;
  }

  // What the engine keeps of the room.
  RoomRegistration registration() const { return {number, qualifiedName, factory, walkthrough, itemNames}; }

 private:
  template <class... Documents>
  static std::vector<DocumentCatalog::Factory> documentsOf(SceneList<Documents...>) {
    return {
        [](const IPackagePtr& package) -> IDocumentPtr { return std::make_shared<Documents>(package); }...};
  }
};

}  // namespace qg
