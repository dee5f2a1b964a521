/*
 * Gives package tests a runtime with the test codec, a folder to write in and a counter of
 * outcomes. The codec goes in after the base class has set up. A test calls listen before it
 * starts a package, since earlier events are not counted.
 */
#pragma once
#include <memory>
#include <string>

#include "runtime/Event.h"
#include "support/RuntimeTest.h"
#include "util/packageFormats/IPackage.h"
#include "util/packageFormats/PackageErrorEvent.h"
#include "util/packageFormats/TempFolder.h"
#include "util/packageFormats/TestImageCodec.h"

// Packages under test decode with the test codec and write into a temporary folder.
class PackageTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    TestImageCodec::install();
  }
  void TearDown() override {
    RuntimeTest::TearDown();
    rt::Runtime::resetServices();
  }

  // Counts what a package reports.
  struct Reports {
    int complete = 0;
    int errors = 0;
    std::string errorText;
  };
  std::shared_ptr<Reports> listen(qg::IPackage& package) {
    // Both listeners share ownership of the counts, which therefore outlive the caller's copy.
    auto reports = std::make_shared<Reports>();
    package.addEventListener(qg::IPackage::COMPLETE, [reports](rt::Event&) { ++reports->complete; });
    package.addEventListener(qg::PackageErrorEvent::IO_ERROR, [reports](rt::Event& e) {
      ++reports->errors;
      reports->errorText = static_cast<qg::PackageErrorEvent&>(e).text;
    });
    return reports;
  }

  TempFolder folder;
};
