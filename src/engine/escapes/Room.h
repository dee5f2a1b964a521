#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "escapes/AreaAction.h"
#include "escapes/EngineTypes.h"
#include "escapes/FlipList.h"
#include "escapes/Game.h"
#include "escapes/IdWithCallback.h"
#include "escapes/InputRecord.h"
#include "escapes/SceneList.h"
#include "export/Document.h"
#include "runtime/Sprite.h"
#include "util/Callbacks.h"

namespace qg {

class SceneStack;
class Inventory;
class Actor;
class LevelNumber;
class SoundLogs;
class Skin;

// The base of every room script and the frame a room runs in: a container "#room"
// owning the scene stack, back button, inventory, level badge, dialogue box and sound
// log. Two faces: the public one for the engine and the shell, and the protected
// vocabulary with which a script's constructor declares the whole room.
//
// The implementation is split by topic: Room.cpp (core: construction, scenes, click
// path, messages and sounds, back button, frames, dispose), RoomActions.cpp,
// RoomPredicates.cpp (predicates, flags, diamonds), RoomDialogue.cpp, RoomReplay.cpp,
// RoomPuzzles.cpp (the stock puzzles, each a class of escapes/puzzles/; series; debug
// trigger).
class Room : public rt::Sprite {
 public:
  static constexpr const char* ROOM_FINISHED = "roomFinished";
  static constexpr const char* ROOM_CHANGED = "roomChanged";
  static constexpr int REPLAY_CODE_BACK_BUTTON = InputRecord::CODE_BACK_BUTTON;
  static constexpr int REPLAY_CODE_ACTOR = InputRecord::CODE_ACTOR;
  static constexpr int REPLAY_SPECIAL_CODE_OFFSET = InputRecord::CODE_SCENE_OFFSET;
  static constexpr int REPLAY_SYSTEM_VERSION = InputRecord::FORMAT_VERSION;

  // ---------------------------------------------------------------- the engine's and the shell's face
  // The room and its inventory mark their walkthrough steps in `steps`.
  Room(IPackagePtr packageBacking, int seed, bool needsActor = false, int version = 1,
       StepMarks& steps = Game::steps());
  ~Room() override;

  void update(double time, double dt);
  // Shows or hides through the room: announces a document object's change, fades it,
  // marks walkthrough steps; a flag changes silently.
  void changeEnabledState(const FlippablePtr& flippable, bool value, bool animated = true);
  static bool evaluatePredicate(const Predicate& predicate);

  const std::vector<SoundCatalogPtr>& soundHandlers() const { return _soundHandlers; }
  const std::shared_ptr<SceneStack>& sceneStack() const { return _sceneStack; }
  const std::shared_ptr<Inventory>& inventory() const { return _inventory; }
  const std::shared_ptr<Actor>& actor() const { return _actor; }
  const std::shared_ptr<SoundLogs>& soundLogs() const { return _soundLogs; }
  const std::shared_ptr<LevelNumber>& levelNumber() const { return _levelNumber; }
  const std::vector<DocumentPtr>& scenes() const { return _scenes; }
  const rt::SpriteNodePtr& backButton() const { return _backButton; }
  bool soundsDisabled() const { return _soundsDisabled; }
  void setSoundsDisabled(bool v) { _soundsDisabled = v; }
  bool backButtonEnabled() const { return _backButtonEnabled; }
  // Shown and able to go back: more than one scene, and neither the room nor the top
  // scene has turned it off.
  bool backButtonCanBePressed() const;
  void setBackButtonEnabled(bool v);
  int roomNumber() const { return _roomNumber; }
  void setRoomNumber(int n) { _roomNumber = n; }
  int roomSeed() const { return _roomSeed; }
  const std::shared_ptr<Skin>& skin() const { return _skin; }
  void setSkin(const std::shared_ptr<Skin>& skin);
  bool wasDisposed() const { return _disposed; }
  void dispose() override;

  // The back button's hint marker.
  HintMarkerPtr markerSceneStack;

  // Announces a gameplay message on the room (used by the room's parts and puzzles).
  void announce(const std::string& message);
  // Every gameplay message of the room and of its parts (scene stack, inventory,
  // companion, puzzles), in order, as GameplayEvent: the one place to hear them.
  rt::EventDispatcher& messages() { return *_messages; }

  // ---------------------------------------------------------------- input record (RoomReplay.cpp)
  const std::vector<uint8_t>& replay() const { return _record.bytes(); }
  // The room's version: the first byte of its record; a record of another is not replayed.
  int version() const { return _version; }
  void loadFromReplay(const std::vector<uint8_t>& record, int speed = 0);

  // Leaves through the exit (the developers' End key too).
  void finishRoom(const std::string& exitEvent = ROOM_FINISHED);
  // Diamonds found on earlier visits (the shell marks them; nothing is recorded).
  void markDiamondAsFound(int id);
  bool wasDiamondFound(int id) const;

  // For the room's parts: schedule a callback that never runs after dispose.
  void scheduleOwned(double delayMs, std::function<void()> fn);
  std::weak_ptr<bool> aliveToken() const { return _alive; }

 protected:
  // ================================================================ the scripts' vocabulary
  // A room's constructor declares the whole room with these.
  // ---------------------------------------------------------------- scenes and sounds (Room.cpp)
  template <class T>
  std::shared_ptr<T> createScene() {
    auto doc = std::make_shared<T>(_packageBacking);
    addScene(doc);
    return doc;
  }
  // Every scene of the list, created in its order:
  //   std::tie(items, main, well) = createScenes(Scenes{});
  template <class... Documents>
  std::tuple<std::shared_ptr<Documents>...> createScenes(SceneList<Documents...>) {
    // A braced list runs its elements in order.
    return std::tuple<std::shared_ptr<Documents>...>{createScene<Documents>()...};
  }
  void startRoom(const DocumentPtr& scene, Action onComplete = nullptr);
  void setSoundHandlers(std::vector<SoundCatalogPtr> handlers);

  // ---------------------------------------------------------------- actions (RoomActions.cpp)
  Action actionMultiple(std::vector<Action> actions, Predicate predicate = nullptr);
  Action actionAddItem(const SpritePtr& item);
  Action actionRemoveItem(const SpritePtr& item, Predicate predicate = nullptr);
  Action actionEnable(const FlipList& toShow, Predicate predicate = nullptr);
  Action actionDisable(const FlipList& toHide, Predicate predicate = nullptr);
  Action actionToggle(const FlipList& toToggle, Predicate predicate = nullptr);
  Action actionPopScene();
  Action actionBackButtonState(bool enabled);
  Action actionGate(Predicate predicate, Action success, Action fail);
  // Pairs of (predicate, action): the first pair whose predicate passes runs.
  Action actionGateMapping(std::vector<std::pair<Predicate, Action>> predicatesAndActions);

  void actionUse(const SpritePtr& area, AreaAction action, Predicate predicate = nullptr,
                 Action onComplete = nullptr);
  void actionRemove(const SpritePtr& area, AreaAction action, Predicate predicate = nullptr);
  void actionMove(const SpritePtr& target, const DocumentPtr& scene, Predicate predicate = nullptr,
                  bool transparent = false, Action onComplete = nullptr, Action onPop = nullptr,
                  bool disablesBackButton = false);
  void actionFlip(const SpritePtr& target, const FlippablePtr& newTarget = nullptr,
                  Predicate predicate = nullptr, Action onComplete = nullptr);
  void actionFlipMultiple(const Sprites& targets, Predicate predicate = nullptr, Action onComplete = nullptr);
  void actionTake(const SpritePtr& target, const SpritePtr& itemToAdd, Predicate predicate = nullptr,
                  Action onComplete = nullptr);
  void actionExit(const SpritePtr& target, Predicate predicate = nullptr, Action onComplete = nullptr,
                  const std::string& exitEvent = ROOM_FINISHED);
  void actionRedirect(const SpritePtr& target, const SpritePtr& redirectedTarget,
                      Predicate predicate = nullptr);
  void actionShowZoom(const SpritePtr& item, const DocumentPtr& zoom, Action onShow = nullptr,
                      Action onHide = nullptr);
  void actionCombination(const SpritePtr& itemA, const SpritePtr& itemB, const SpritePtr& resultItem,
                         Action onCombine = nullptr);

  // ---------------------------------------------------------------- predicates, flags, diamonds
  // (RoomPredicates.cpp)
  Predicate predicateItem(const SpritePtr& item);
  Predicate predicateAnyOfItems(Sprites items);
  Predicate predicateItemMultiUse(const SpritePtr& item);
  Predicate predicateNotItem(const SpritePtr& item);
  Predicate predicateNoneOfItems(Sprites items);
  Predicate predicateEnabled(const FlippablePtr& target);
  Predicate predicateDisabled(const FlippablePtr& target);
  Predicate predicateCorrect(const SpritePtr& element);
  Predicate predicateInInventory(const SpritePtr& item);
  Predicate predicateNotInInventory(const SpritePtr& item);
  Predicate predicateSeriesSelection(const SeriesPtr& series, const SpritePtr& selection);
  // Every element passes the predicate the factory makes for it: a member of Room
  // (&Room1::predicateDisabled, named through the room's own class) or any predicate of
  // one object.
  using PredicateFactory = Predicate (Room::*)(const FlippablePtr&);
  Predicate predicateMultiple(const FlipList& elements, PredicateFactory factory);
  Predicate predicateMultiple(const FlipList& elements,
                              const std::function<Predicate(const FlippablePtr&)>& factory);
  Predicate predicateAnd(std::vector<Predicate> predicates);
  StateBooleanPtr createStateBoolean(bool value);

  Action actionDiamondFound(int id, const SpritePtr& target);

  // ---------------------------------------------------------------- companion (RoomDialogue.cpp)
  Action actionActorDeliverLines(const std::string& linePrefix, bool tapToContinue = true,
                                 Action onComplete = nullptr);

  // ---------------------------------------------------------------- locks and series (RoomPuzzles.cpp)
  void actionCombinationLock(const Sprites& locks, const SpriteLists& combinations, Action onSolved,
                             const std::string& name = "Combination", Predicate predicate = nullptr,
                             bool animate = false);
  void actionMultiCombinationLock(const Sprites& locks, const SpriteLists& combinations,
                                  const SpritePtr& button, std::vector<std::vector<int>> solutions,
                                  std::vector<Action> onSolved, std::vector<Action> onChangeTo,
                                  std::vector<Action> onChangeFrom,
                                  const std::string& name = "MultiCombination", Predicate predicate = nullptr,
                                  bool animate = false);
  void actionSequenceLock(const Sprites& locks, std::vector<int> combinations, Action onSolved,
                          Predicate predicate = nullptr, Sprites blinks = {}, double blinkTimeMultiplier = 1);
  void actionMultiSequenceLock(const Sprites& locks, std::vector<std::vector<int>> combinationsList,
                               std::vector<Action> onSolvedList, Predicate predicate = nullptr,
                               Sprites blinks = {}, double blinkTimeMultiplier = 1);
  void actionItemSequence(const SpritePtr& target, Sprites items, std::vector<int> combinations,
                          Action onSolved, Predicate predicate = nullptr);
  Action actionSeriesNext(const SeriesPtr& series, Action onCorrect = nullptr);
  Action actionSeriesPrevious(const SeriesPtr& series, Action onCorrect = nullptr);
  Action actionSeriesSet(const SeriesPtr& series, const SpritePtr& target, Action onCorrect = nullptr);

  // ---------------------------------------------------------------- rotation, swap, memory
  // (RoomPuzzles.cpp)
  void actionMemory(const Sprites& cardsX, const SpriteLists& combinationsX, const Sprites& cardsY,
                    const SpriteLists& combinationsY, Action onSolved, const std::string& name = "Memory",
                    Predicate predicate = nullptr, bool hard = false);
  void actionRotationLock(const SpritePtr& left, const SpritePtr& right, const SpritePtr& lock, int turns,
                          std::vector<int> combinations, Predicate predicate = nullptr,
                          Action onComplete = nullptr);
  void actionRotationInteraction(const Sprites& elements, int turns, Predicate predicate = nullptr,
                                 Action onComplete = nullptr, int seed = 0, bool animate = true);
  void actionRotationSequence(const Sprites& buttons, const SpritePtr& rotatingElement,
                              std::vector<int> sequence, Predicate predicate = nullptr,
                              Action onComplete = nullptr);
  void actionSwapInteraction(const Sprites& elements, const SpritePtr& marker, Predicate predicate = nullptr,
                             Action onComplete = nullptr, int seed = 0);
  Action actionShuffle(const Sprites& elements, Predicate predicate = nullptr, int seed = 0);
  void actionSwapInteractionAdjecent(const Sprites& elements, int lineElementCount,
                                     std::vector<int> startTable, std::vector<int> solutionTable,
                                     const SpritePtr& marker, Predicate predicate = nullptr,
                                     Action onComplete = nullptr);

  // ---------------------------------------------------------------- other stock puzzles
  // (RoomPuzzles.cpp)
  void actionConsoleInteraction(const Sprites& buttons, const SpriteLists& display,
                                const SpritePtr& ok = nullptr, const SpritePtr& cancel = nullptr,
                                const SpritePtr& backspace = nullptr,
                                const SpritePtr& failIndicator = nullptr,
                                const SpritePtr& successIndicator = nullptr, Predicate predicate = nullptr,
                                Action onComplete = nullptr);
  void actionConnectionInteraction(const Sprites& sources, const Sprites& destinations,
                                   const SpriteLists& connections, const SpritePtr& marker,
                                   Predicate predicate = nullptr, Action onComplete = nullptr);
  void actionExpand(const SpritePtr& target, const Sprites& pieces, Predicate predicate = nullptr,
                    Action onComplete = nullptr);
  void actionSpotDifference(const Sprites& spots, const Sprites& markers, Predicate predicate = nullptr,
                            Action onComplete = nullptr);
  void actionExchangePuzzle(const Sprites& spots, const SpriteLists& individualElements,
                            const Sprites& itemCollection, Action onComplete, Predicate predicate = nullptr);
  void actionPile(const Sprites& surroundingParts, const Sprites& partsOnPile, const SpritePtr& pileArea,
                  const SpritePtr& marker, Predicate predicate = nullptr, Action onComplete = nullptr);

  void actionDiamond(int id, const SpritePtr& target, Predicate predicate = nullptr,
                     Action onComplete = nullptr);
  void actionDiamondWasFoundBefore(int id, Action onFound);
  // Debugger runtime only: a right click on the sprite runs the callback.
  void debugTrigger(const SpritePtr& sprite, Action callback);

  // A room's own kind of input (a piece dragged into place): recorded with its bytes,
  // followed by "roomChanged". A replay hands the bytes back to replayOwnInput, which
  // applies the input as live play did (recording it again) and returns false when it
  // no longer takes effect.
  void recordOwnInput(const std::vector<uint8_t>& payload);
  virtual bool replayOwnInput(const std::vector<uint8_t>& payload);

  // For puzzles: a full, recorded click on a part, as the player's would be.
  void clickPart(const SpritePtr& part);
  // Turns a part's mouse handling and its children's off (a solved part stays shown).
  static void mouseOff(const SpritePtr& part);
  static void mouseOn(const SpritePtr& part);

 private:
  friend class RoomReplayer;
  // The stock puzzles reach the helpers above through their base class only.
  friend class Puzzle;

  void addScene(const DocumentPtr& doc);
  // The click path under every binding.
  void assignClickEvent(const SpritePtr& target, Action handler, bool redirectsToAnotherTarget = false);
  int sceneIndexOf(const std::string& documentName) const;
  // The scenes one step from the one on top: those its objects push, and the close-ups
  // of the items held; their pictures are decoded before they are pushed.
  void nextScenes(std::vector<rt::DisplayObjectPtr>& scenes) const;
  void onGameplayMessage(const std::string& message);
  void onBackPressed();
  void onItemClicked(const SpritePtr& item);
  void onActorClicked();
  void syncBackButtonVisibility();
  void onFrame();
  // Core helpers (Room.cpp).
  void buildBackButton();
  void buildInventory();
  void buildActor();
  void runClickPath(InteractiveSprite& target, const Action& handler, bool redirectsToAnotherTarget);
  std::string selectedItemText() const;
  const std::vector<std::string>* findSounds(const std::string& message) const;
  void playOneOf(const std::vector<std::string>& ids);
  void dispatchRoomChanged();
  void releaseScheduled();
  void stopMotionBelow(rt::DisplayObject& node);
  // Every click listener the room put on an object, removed on dispose.
  std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, rt::ListenerId>> _clickBindings;
  void executeFoundCallbacks(int id);
  // How a binding holds a flippable: weakly for display objects (their documents own
  // them, and a listener's strong hold could close a cycle), strongly for flags.
  static std::function<FlippablePtr()> holdFlippable(const FlippablePtr& flippable);
  Action actionActorDeliverLine(const std::string& lineId, bool tapToContinue, Action onComplete);
  static std::vector<std::string> linesStartingWith(const std::string& lineStart);
  void releaseClips();

  std::unique_ptr<rt::EventDispatcher> _messages = std::make_unique<rt::EventDispatcher>();
  std::vector<IdWithCallback> _foundListeners;
  std::vector<int> _found;
  std::shared_ptr<SceneStack> _sceneStack;
  std::shared_ptr<Inventory> _inventory;
  std::shared_ptr<Actor> _actor;
  std::shared_ptr<LevelNumber> _levelNumber;
  std::shared_ptr<SoundLogs> _soundLogs;
  std::vector<SoundCatalogPtr> _soundHandlers;
  // Each message's sounds over all the catalogues once found: a message is looked up once,
  // not once a catalogue.
  mutable std::unordered_map<std::string, const std::vector<std::string>*> _soundAnswers;
  std::vector<std::string> _heldClips;  // the catalogues' clips, held ready while the room lives
  bool _soundsDisabled = false;
  IPackagePtr _packageBacking;
  std::shared_ptr<Skin> _skin;
  std::vector<DocumentPtr> _scenes;
  // Which scene an object of which scene pushes; which close-up an item shows.
  std::vector<std::pair<std::weak_ptr<Document>, std::weak_ptr<Document>>> _pushes;
  std::vector<std::pair<std::weak_ptr<InteractiveSprite>, std::weak_ptr<Document>>> _zooms;
  int _roomSeed = 0;
  int _roomNumber = 0;
  rt::SpriteNodePtr _backButton;
  bool _backButtonEnabled = true;
  int _version = 1;
  InputRecord _record;
  StepMarks& _steps;
  int _lastTimer = -1;
  bool _disposed = false;
  rt::ListenerId _frameListener = 0;
  // Everything the room scheduled (delays, replay steps) is cancelled on dispose.
  std::vector<rt::TimerId> _timers;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

using RoomPtr = std::shared_ptr<Room>;

}  // namespace qg
