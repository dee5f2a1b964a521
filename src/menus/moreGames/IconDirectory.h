#pragma once
#include <string>

namespace qg {

// One game of the list being fetched. Its pictures wait in the staging folder, under
// the game id, until the whole list has arrived.
struct IconDirectory {
  std::string directoryName;  // the game id
  bool hasTitle = false;      // a title picture was fetched beside the icon
};

}  // namespace qg
