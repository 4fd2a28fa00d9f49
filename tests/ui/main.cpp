#include <gtest/gtest.h>

#include <QApplication>

// Window tests need one QApplication for the whole run. Listing the tests
// (ctest's discovery) needs none, so that it works without a display.
int main(int argc, char* argv[])
{
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  // The windows start in German, whatever the machine's own locale: the
  // variables the start language is read from say so. They are set after Qt
  // has read the locale, so that the C library's stays as it was.
  qputenv("LANG", "de_DE.UTF-8");
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(variable);
  return RUN_ALL_TESTS();
}
