/*
 * Fetches texts from the language table by German key or by entry number and turns the UTF-8
 * std::string results into QString.
 */
#include "form1/CalculatorTexts.h"

#include "texts/LanguageUnit.h"

namespace calctext {

QString Text(const char* germanKey, int language)
{
  return QString::fromStdString(fenwold::LangText(germanKey, language));
}

QString CalcTypeName(int k, int language)
{
  return QString::fromStdString(fenwold::CalcTypeName(k, language));
}

QString GeneratorName(int k, int language)
{
  return QString::fromStdString(fenwold::GeneratorName(k, language));
}

}  // namespace calctext
