// The user's locale as this process finds it.
#pragma once

#include "texts/LanguageUnit.h"

namespace fenwold::cli {

// The locale variables of the environment; on Windows, which names the
// user's locale in its settings rather than there, that locale as LANG.
LocaleEnvironment ProcessLocale();

}  // namespace fenwold::cli
