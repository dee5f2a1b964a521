#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// The menus' sounds; the application shell builds it and asks it for ids.
class SoundsMenu : public ExporterSupportSound {
 public:
  static constexpr const char* Menu_VaultOpen = "Menu_VaultOpen";
  static constexpr const char* Menu_ButtonClick = "Menu_ButtonClick";

  SoundsMenu();
};

}  // namespace qg
