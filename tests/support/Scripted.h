/*
 * Republishes a room's protected script functions as public names, so that a test can build
 * scenes, actions and predicates from outside the class. It adds no state and no behaviour: a test
 * creates a Scripted<R> and calls the names on it directly.
 */
#pragma once
// The scripts' vocabulary is a room's own (protected): a test reaches it through this
// subclass, as if it were the room's constructor.
#include "escapes/Room.h"

namespace qg::test {

// R must be Room or derive from it, and its constructors are inherited, so a Scripted<R> is built
// with the arguments R takes. Each using-declaration brings in all overloads of its name. It names
// Room's own member: a virtual one still reaches R's override, but a non-virtual one that R hides
// is called in Room's form. A protected name that isn't listed stays out of a test's reach, so a
// new one has to be added here.
template <class R>
class Scripted : public R {
 public:
  using R::R;
  using Room::actionActorDeliverLines;
  using Room::actionAddItem;
  using Room::actionBackButtonState;
  using Room::actionCombination;
  using Room::actionCombinationLock;
  using Room::actionConnectionInteraction;
  using Room::actionConsoleInteraction;
  using Room::actionDiamondFound;
  using Room::actionDisable;
  using Room::actionEnable;
  using Room::actionExchangePuzzle;
  using Room::actionExit;
  using Room::actionExpand;
  using Room::actionFlip;
  using Room::actionFlipMultiple;
  using Room::actionGate;
  using Room::actionGateMapping;
  using Room::actionItemSequence;
  using Room::actionMemory;
  using Room::actionMove;
  using Room::actionMultiCombinationLock;
  using Room::actionMultiple;
  using Room::actionMultiSequenceLock;
  using Room::actionPile;
  using Room::actionPopScene;
  using Room::actionRedirect;
  using Room::actionRemove;
  using Room::actionRemoveItem;
  using Room::actionRotationInteraction;
  using Room::actionRotationLock;
  using Room::actionRotationSequence;
  using Room::actionSequenceLock;
  using Room::actionSeriesNext;
  using Room::actionSeriesPrevious;
  using Room::actionSeriesSet;
  using Room::actionShowZoom;
  using Room::actionShuffle;
  using Room::actionSpotDifference;
  using Room::actionSwapInteraction;
  using Room::actionSwapInteractionAdjecent;
  using Room::actionTake;
  using Room::actionToggle;
  using Room::actionUse;
  using Room::createScene;
  using Room::createScenes;
  using Room::createStateBoolean;
  using Room::predicateAnd;
  using Room::predicateAnyOfItems;
  using Room::predicateCorrect;
  using Room::predicateDisabled;
  using Room::predicateEnabled;
  using Room::predicateInInventory;
  using Room::predicateItem;
  using Room::predicateItemMultiUse;
  using Room::predicateMultiple;
  using Room::predicateNoneOfItems;
  using Room::predicateNotInInventory;
  using Room::predicateNotItem;
  using Room::predicateSeriesSelection;
  using Room::setSoundHandlers;
  using Room::startRoom;
};

}  // namespace qg::test
