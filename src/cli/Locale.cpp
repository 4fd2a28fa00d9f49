/*
 * Collects the user's locale into a LocaleEnvironment, from the system settings on Windows and
 * from environment variables elsewhere.
 */
#include "Locale.h"

#include <cstdlib>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace fenwold::cli {

namespace {

#ifndef _WIN32
std::string Variable(const char* name)
{
  // getenv gives null for an unset variable, from which no std::string may be built; unset and
  // empty therefore look alike.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}
#endif

}  // namespace

LocaleEnvironment ProcessLocale()
{
  LocaleEnvironment environment;
#ifdef _WIN32
  // "de-DE": the same question the window asks its toolkit.
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  // A result of 0 means failure and leaves lang empty.
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0)
    for (const wchar_t* c = name; *c != 0; ++c) environment.lang += *c < 0x80 ? static_cast<char>(*c) : '?';
#else
  environment.language = Variable("LANGUAGE");
  environment.lcAll = Variable("LC_ALL");
  environment.lcMessages = Variable("LC_MESSAGES");
  environment.lang = Variable("LANG");
#endif
  return environment;
}

}  // namespace fenwold::cli
