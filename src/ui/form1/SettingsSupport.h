// What reading and writing the settings file share: the unit boxes in the
// order of the units line, and the converter's catalogue as the file needs it.
#pragma once

#include <array>

#include "settings/SettingsRecord.h"

namespace settings_ui {

// The objectNames of the unit boxes, indexed by fenwold::unit_box.
inline constexpr std::array<const char*, fenwold::unit_box::Count> kUnitBoxes{
    "CB_EvakInputVerm",   "CB_EvakInputVol",      "CB_EvakInputDruck",  "CB_KraftInputFl",      "CB_KraftInputSize",
    "CB_KraftInputDruck", "CB_KraftRes1",         "CB_KraftRes2",       "CB_SVInputVol",        "CB_SVInputVak",
    "CB_SVResUnit",       "CB_SchlInputLng",      "CB_SchlInputVerm",   "CB_SchlResultDurch",   "CB_DurchInputMasse",
    "CB_DurchInputDruck", "CB_DurchInputBesch",   "CB_DurchResHorzD",   "CB_DurchResVertD",     "CB_DurchResHorzFl",
    "CB_DurchResVertFl",  "CB_AnzInputMasse",     "CB_AnzInputSizeDFl", "CB_AnzInputSize",      "CB_AnzInputDruck",
    "CB_AnzInputBesch",   "CB_HaltInputMasse",    "CB_HaltInputBesch",  "CB_HaltRes1",          "CB_HaltRes2",
    "CB_HaltRes3",        "CB_SchlVertInputDurch", "CB_SchlVertResDurch", "CB_DrSchlInputVerm", "CB_DrSchlInputBar1",
    "CB_DrSchlInputBar2", "CB_DrSchlInputLng",    "CB_DrSchlResDurchm",
};

// The result fields of the widths line, indexed by fenwold::width_field.
inline constexpr std::array<const char*, fenwold::width_field::Count> kWidthFields{
    "Ed_Startwert", "Ed_DurchResHorzD", "Ed_EvakResult", "Ed_KraftResHorz",
    "Ed_SVResult",  "Ed_SchlResult",    "Ed_SchlVertResDurch",
};

// The German category and unit names of the unit converter.
const fenwold::SettingsCatalogue& Catalogue();

}  // namespace settings_ui
