// The order in which the unit converter's drop-down boxes show their
// entries: the blank entry " " and the please-select entry ("- " ...) first,
// then alphabetically without regard to case, accented letters beside their
// plain letters ("Énergie" among the E's).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fenwold {

bool BoxEntryLess(std::string_view a, std::string_view b);
std::vector<std::string> SortedForBox(std::vector<std::string> entries);

}  // namespace fenwold
