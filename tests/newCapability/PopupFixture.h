/*
 * Makes the test fixture itself the host of the popups: a test passes *this to a popup, which then
 * asks it for art, layer and wallet and reports reveals and notices to it. Reveals go on to the
 * real Game, so popups made later see them, while notices are only recorded. The package starts
 * empty, so a derived fixture that needs art sets it from menuArt() after this SetUp has installed
 * the services.
 */
#pragma once
// A stand-in shell for the tip popups: a popup layer on the stage, the generated menu
// art, a wallet that counts, and the notices it was told.
#include <memory>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "escapes/Game.h"
#include "newCapability/PopupHost.h"
#include "newCapability/TipWallet.h"
#include "runtime/Sprite.h"
#include "runtime/sdl/HeadlessServices.h"
#include "screens/ScreenTable.h"
#include "support/RuntimeTest.h"
#include "util/packageFormats/LibraryPackage.h"

class CountingWallet : public qg::TipWallet {
 public:
  int tipCoins() const override { return coins; }
  void addTipCoins(int n) override { coins += n; }
  void afterZeroCoinVoucher() override { ++zeroVouchers; }
  int coins = 0;
  int zeroVouchers = 0;
};

class PopupFixture : public RuntimeTest, public qg::PopupHost {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::sdl::installHeadlessServices(false);
    qg::Configuration::resetToDefaults();
    qg::Configuration::screenWidth = 1036;
    qg::Configuration::screenHeight = 720;
    stage().addChild(layer);
  }
  void TearDown() override {
    qg::Configuration::resetToDefaults();
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  // The room being played, with its steps open.
  static void enterRoom(int room) {
    qg::Game::currentRoom = room;
    // Takes no room, so currentRoom has to be set before it.
    qg::Game::setCurAnsState();
  }
  // The generated menu art, as the game loads it.
  qg::IPackagePtr menuArt() {
    auto package = std::make_shared<qg::LibraryPackage>();
    package->load(std::string(QG_BINARY_DIR) + "/Data/" + qg::ScreenTable::PACKAGE_FILE +
                  qg::LibraryPackage::EXTENSION);
    // Lets work that the load leaves for later turns get done before a test looks at the art.
    for (int i = 0; i < 5; ++i) runtime().advance(16);
    return package;
  }
  void clickAt(const rt::DisplayObject& node) {
    // Clicks the centre of the node's bounds. The stage decides what is hit there, which may be a
    // parent or something lying above.
    auto r = node.getBounds(&stage());
    stage().mouseDown(r.x + r.width / 2, r.y + r.height / 2);
    stage().mouseUp(r.x + r.width / 2, r.y + r.height / 2);
  }

  qg::IPackagePtr uiPackage() const override { return package; }
  std::shared_ptr<rt::Sprite> popupLayer() const override { return layer; }
  void revealStep(unsigned index) override {
    revealed.push_back(index);
    qg::Game::getAnswer(index);
  }
  // Handed out weakly, so a test can drop the wallet while a popup or a request is still alive.
  std::weak_ptr<qg::TipWallet> tipWallet() const override { return wallet; }
  void tell(const std::string& key) override { told.push_back(key); }

  std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
  qg::IPackagePtr package;
  std::shared_ptr<CountingWallet> wallet = std::make_shared<CountingWallet>();
  std::vector<unsigned> revealed;
  std::vector<std::string> told;
};
