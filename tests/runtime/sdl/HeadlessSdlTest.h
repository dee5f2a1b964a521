#pragma once
#include "runtime/Runtime.h"
#include "runtime/sdl/HeadlessServices.h"
#include "support/RuntimeTest.h"

// The runtime with the SDL services a window uses (pictures, text, drawing), no window
// and no sound; they go again after each test.
class HeadlessSdlTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::sdl::installHeadlessServices(false);
  }
  void TearDown() override {
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
};
