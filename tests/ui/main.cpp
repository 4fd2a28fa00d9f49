#include <gtest/gtest.h>

#include <QApplication>

// Window tests need one QApplication for the whole run. Listing the tests
// (ctest's discovery) needs none, so that it works without a display.
int main(int argc, char* argv[])
{
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
