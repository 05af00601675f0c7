#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "playtest/driver.h"

namespace tf {

/// The whole game on a fresh save, not yet started: prepare the save, then call Start or StartAt.
/// A logged error fails the test, and so does anything that the Driver could not do.
class GameTest : public testing::Test, public Driver {
 protected:
  ~GameTest() override { EXPECT_EQ(Log::ErrorCount(), errorsBefore) << "errors were logged"; }

 private:
  int errorsBefore = Log::ErrorCount();
};

}  // namespace tf
