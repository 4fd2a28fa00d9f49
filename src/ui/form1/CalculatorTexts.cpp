#include "form1/CalculatorTexts.h"

namespace calctext {
namespace {

const char* const kCalcTypesGerman[kCalcTypeCount] = {
    "Evakuierungszeit (für Pumpen)", "Saugerdurchmesser / -fläche", "Saugkraft",
    "Saugvermögen (für Pumpen)",     "Schlauchdurchmesser (Vakuum)", "Anzahl Sauggreifer",
    "Theoretische Haltekraft",       "Schlauchverteilung",           "Druckluftschlauch",
};

const char* const kGeneratorsGerman[kGeneratorCount] = {" ", "Pumpe", "Gebläse", "Ejektor"};

}  // namespace

QString Text(const char* germanKey, int) { return QString::fromUtf8(germanKey); }

QString CalcTypeName(int k, int)
{
  if (k < 1 || k > kCalcTypeCount) return QString();
  return QString::fromUtf8(kCalcTypesGerman[k - 1]);
}

QString GeneratorName(int k, int)
{
  if (k < 1 || k > kGeneratorCount) return QString();
  return QString::fromUtf8(kGeneratorsGerman[k - 1]);
}

}  // namespace calctext
