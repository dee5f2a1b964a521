#pragma once

namespace qg {

// A room's scene documents in creation order (the order is the record's scene codes).
// A room states it once, as `using Scenes = SceneList<...>`, for its constructor
// (Room::createScenes) and for the room table, which builds the documents without the
// room (the placeholder art, the registry checks).
template <class... Documents>
struct SceneList {};

}  // namespace qg
