#pragma once
#include <gtest/gtest.h>

#include "runtime/Log.h"
#include "runtime/Runtime.h"

// Base fixture: a fresh runtime (clock 0, new stage) and a captured debug log, trace
// lines included (as with --debug).
class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::Log::startCapture();
    rt::Log::setDebug(true);
  }
  void TearDown() override {
    rt::Log::setDebug(false);
    rt::Log::stopCapture();
    rt::Runtime::reset();
  }
  rt::Runtime& runtime() { return rt::Runtime::get(); }
  rt::Stage& stage() { return rt::Runtime::get().stage(); }
};
