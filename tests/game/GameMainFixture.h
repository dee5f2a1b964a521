#pragma once
// An installed game in a scratch folder: the desktop's install directory holds Data/,
// so the platform's asset directory is that Data/ folder.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "game/GameMain.h"
#include "runtime/Services.h"
#include "support/EngineTest.h"

class GameMainFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "qg-gamemain-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    std::filesystem::create_directories(assets());
    auto installed = std::make_unique<rt::HeadlessDesktop>();
    desktop = installed.get();
    desktop->install = _folder;
    desktop->home = _folder;
    desktop->storage = _folder + "/storage";
    runtime().setDesktop(std::move(installed));
    qg::Platform::resetForTests();
  }

  void TearDown() override {
    for (auto& room : built)
      if (!room->wasDisposed()) room->dispose();
    built.clear();
    runtime().setDesktop(std::make_unique<rt::HeadlessDesktop>());
    qg::Platform::resetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
    EngineTest::TearDown();
  }

  std::string assets() const { return _folder + "/Data"; }

  // Writes a file below the asset directory.
  void writeAsset(const std::string& relative, const std::string& contents) {
    auto path = std::filesystem::path(assets()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
  }

  rt::HeadlessDesktop* desktop = nullptr;
  // Rooms the test had built; disposed of after the test.
  std::vector<std::shared_ptr<qg::Room>> built;

 private:
  std::string _folder;
};
