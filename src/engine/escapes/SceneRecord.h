#pragma once
#include <string>

#include "escapes/EngineTypes.h"
#include "escapes/ZoomRecord.h"
#include "runtime/DisplayObject.h"
#include "util/Callbacks.h"

namespace qg {

// One pushed scene.
struct SceneRecord {
  std::string name;
  ZoomRecord zoom;
  rt::DisplayObjectPtr content;  // the scene, or a backdrop container holding it
  Action popCallback;
  DocumentPtr actualContent;
  bool disablesBackButton = false;
};

}  // namespace qg
