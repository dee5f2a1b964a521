/*
 * Forward-declares engine classes and names shared pointers and lists of them, so headers can pass
 * these types around without including the class definitions.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Short names for the pointer types the engine passes around.
namespace qg {

class InteractiveSprite;
// SpritePtr converts to FlippablePtr only where InteractiveSprite is fully defined, which is why
// FlipList.h includes its header.
class IFlippable;
class Document;
class IPackage;
class ExporterSupportSound;
class StateBoolean;
class HintMarker;
class Series;

using SpritePtr = std::shared_ptr<InteractiveSprite>;
using Sprites = std::vector<SpritePtr>;
using SpriteLists = std::vector<Sprites>;
using FlippablePtr = std::shared_ptr<IFlippable>;
using Flippables = std::vector<FlippablePtr>;
using DocumentPtr = std::shared_ptr<Document>;
using IPackagePtr = std::shared_ptr<IPackage>;
using SoundCatalogPtr = std::shared_ptr<ExporterSupportSound>;
using StateBooleanPtr = std::shared_ptr<StateBoolean>;
using HintMarkerPtr = std::shared_ptr<HintMarker>;
using SeriesPtr = std::shared_ptr<Series>;

}  // namespace qg
