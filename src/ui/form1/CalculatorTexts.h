// Texts of the windows from the language table, as Qt texts.
#pragma once

#include <QString>

namespace calctext {

// The row of the language table named by its German key, in a language 1..6.
QString Text(const char* germanKey, int language);

// Entry k (1-based) of the calculation names and of the generator names.
QString CalcTypeName(int k, int language);
QString GeneratorName(int k, int language);

inline constexpr int kCalcTypeCount = 9;
inline constexpr int kGeneratorCount = 4;

}  // namespace calctext
