// What reading and writing the settings file share: the fields of the
// widths line, and the converter's catalogue as the file needs it.
#pragma once

#include <array>

#include "settings/SettingsRecord.h"
#include "vacuum/UnitSystemTable.h"

namespace settings_ui {

// The units line keeps the calculator's list boxes in the order of their list.
static_assert(fenwold::kCalcListBoxNames.size() == fenwold::unit_box::Count);

// The result fields of the widths line, indexed by fenwold::width_field.
inline constexpr std::array<const char*, fenwold::width_field::Count> kWidthFields{
    "Ed_Startwert", "Ed_DurchResHorzD", "Ed_EvakResult",       "Ed_KraftResHorz",
    "Ed_SVResult",  "Ed_SchlResult",    "Ed_SchlVertResDurch",
};

// The German category and unit names of the unit converter.
const fenwold::SettingsCatalogue& Catalogue();

}  // namespace settings_ui
