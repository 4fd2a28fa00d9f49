// The complete example settings file and the record it holds, shared by the
// reader's and the writer's tests.
#pragma once

#include "settings/SettingsRecord.h"

inline const char* const kCompleteFile =
    "[FENWOLDCALCULATOR_HEAD]\r\n"
    "120;340;1;2;3\r\n"
    "82;77;125;85;93;93;93\r\n"
    "[UNITS_SHORT]\r\n"
    "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"
    "[FAVORITES]\r\n"
    "2;8;3\r\n"
    "4;1;16\r\n"
    "[/FAVORITES]\r\n"
    "[CUR_DATA]\r\n"
    "2;8;3;0;5\r\n"
    "[UNIT_SYSTEM]\r\n"
    "METRIC\r\n";

// What the file holds, without the reader's flags.
inline fenwold::SettingsRecord CompleteRecord()
{
  using namespace fenwold;
  SettingsRecord record;
  record.window = SettingsWindowLine{120, 340, 1, 2, 3};
  record.widths = SettingsWidthsLine{82, 77, 125, 85, 93, 93, 93};
  record.units = SettingsUnitsLine{};
  record.favorites = {"2;8;3", "4;1;16"};
  record.current = SettingsCurrentLine{2, 8, 3, 0, 5};
  record.unitSystem = SettingsUnitSystem::Metric;
  return record;
}
