#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

// Window tests need one QApplication for the whole run. Listing the tests
// (ctest's discovery) needs none, so that it works without a display.
//
// --environment=NAME=VALUE sets a variable before Qt starts. Under wine it is
// the only way to hand Qt its QT_* variables: wine keeps those of the Linux
// side from every Windows program.
int main(int argc, char* argv[])
{
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  constexpr const char* kEnvironment = "--environment=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kEnvironment, std::strlen(kEnvironment)) == 0) {
      const QByteArray setting(argv[i] + std::strlen(kEnvironment));
      const qsizetype equals = setting.indexOf('=');
      if (equals > 0) qputenv(setting.left(equals).constData(), setting.mid(equals + 1));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  QApplication app(argc, argv);
  // The windows start in German, whatever the machine's own locale: the
  // variables the start language is read from say so. They are set after Qt
  // has read the locale, so that the C library's stays as it was.
  qputenv("LANG", "de_DE.UTF-8");
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(variable);
  return RUN_ALL_TESTS();
}
