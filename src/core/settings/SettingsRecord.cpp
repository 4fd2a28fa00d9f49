/*
 * Range check of the widths, the fixed words of the unit systems, and unit lookups that go through
 * the catalogue's callback.
 */
#include "settings/SettingsRecord.h"

namespace fenwold {

bool WidthsInRange(const SettingsWidthsLine& widths)
{
  for (std::size_t i = 0; i < widths.size(); ++i)
    if (widths[i] < kWidthRanges[i].min || widths[i] > kWidthRanges[i].max) return false;
  return true;
}

std::string_view UnitSystemText(SettingsUnitSystem system)
{
  switch (system) {
    case SettingsUnitSystem::Metric:
      return "METRIC";
    case SettingsUnitSystem::Imperial:
      return "IMP";
    case SettingsUnitSystem::Mixed:
      return "MIXED";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

std::vector<std::string> SettingsCatalogue::UnitNamesOf(std::int32_t category) const
{
  // Calling an empty std::function would throw; this way UnitCount gives 0.
  if (!unitNames) return {};
  return unitNames(category);
}

std::int32_t SettingsCatalogue::UnitCount(std::int32_t category) const
{
  return static_cast<std::int32_t>(UnitNamesOf(category).size());
}

}  // namespace fenwold
