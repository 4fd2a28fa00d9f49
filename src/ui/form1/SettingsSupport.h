// What reading and writing the settings file share: the converter's
// catalogue as the file needs it.
#pragma once

#include <array>

#include "settings/SettingsRecord.h"
#include "vacuum/UnitSystemTable.h"

namespace settings_ui {

// The units line keeps the calculator's list boxes in the order of their list.
static_assert(fenwold::kCalcListBoxNames.size() == fenwold::unit_box::Count);

// The German category and unit names of the unit converter.
const fenwold::SettingsCatalogue& Catalogue();

}  // namespace settings_ui
