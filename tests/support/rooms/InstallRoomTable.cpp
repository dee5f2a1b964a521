// Every test of a program that links this starts with the game's rooms installed, as the
// game installs them at start-up: their walkthroughs and item names are the engine's.
#include <gtest/gtest.h>

#include "rooms/RoomTable.h"

namespace {

class InstallRoomTable : public testing::Environment {
 public:
  void SetUp() override { qg::RoomTable::install(); }
};

[[maybe_unused]] testing::Environment* const installed =
    testing::AddGlobalTestEnvironment(new InstallRoomTable);

}  // namespace
