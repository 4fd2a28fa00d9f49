// The lists of the language module: one row per entry with its text in every
// language, the entry number being the row's place in the list.
#include <vector>

#include "texts/LanguageUnit.h"

namespace fenwold {
namespace {

// The members stand in the order of the language numbers, 1 for de to 6 for nl. The designated
// initialisers below must follow the same order, and the views point at string literals, so the
// tables need no allocation.
struct ListEntry {
  std::string_view de, en, es, it, fr, nl;
};

// clang-format off

// Entry k names calculation k, the page of the same number.
constexpr std::array<ListEntry, CalcTypeCount> CalcTypeEntries{{
    {.de = "Evakuierungszeit (für Pumpen)", .en = "Evacuation time (for pumps)",
     .es = "Tiempo de evacuación (para bombas)", .it = "Tempo di evacuazione (per pompe)",
     .fr = "Temps d'évacuation (pour les pompes)", .nl = "Evacuatietijd (voor pompen)"},
    {.de = "Saugerdurchmesser / -fläche", .en = "Suction cup diameter / area",
     .es = "Diámetro / superficie de ventosa", .it = "Diametro / superficie aspiratore",
     .fr = "Diamètre / surface de la ventouse", .nl = "Zuigerdiameter/-oppervlak"},
    {.de = "Saugkraft", .en = "Suction force",
     .es = "Fuerza de aspiración", .it = "Forza di aspirazione",
     .fr = "Force d'aspiration", .nl = "Zuigkracht"},
    {.de = "Saugvermögen (für Pumpen)", .en = "Suction capacity (for pumps)",
     .es = "Capacidad de aspiración (para bombas)", .it = "Capacità di aspirazione (per pompe)",
     .fr = "Capacité d'aspiration (pour les pompes)", .nl = "Zuigvermogen (voor pompen)"},
    {.de = "Schlauchdurchmesser (Vakuum)", .en = "Hose diameter (Vacuum)",
     .es = "Diámetro del tubo flexible (vacio)", .it = "Diametro tubo flessibile (vuoto)",
     .fr = "Diamètre du tuyau (vide)", .nl = "Slangdiameter (vacuüm)"},
    {.de = "Anzahl Sauggreifer", .en = "Amount of suction cups",
     .es = "Número de ventosas", .it = "Numero di ventose",
     .fr = "Nombre de ventouses", .nl = "Aantal Vacuümgrijper"},
    {.de = "Theoretische Haltekraft", .en = "Theoretical holding force",
     .es = "Fuerza teórica de retención", .it = "Forza presa teorica",
     .fr = "Force de prise théorique", .nl = "Theoretisch houdkracht"},
    {.de = "Schlauchverteilung", .en = "Hose distribution",
     .es = "Distribución de tubos", .it = "Distribuzione del tubo",
     .fr = "Distribution de flexible", .nl = "Slangverdeling"},
    {.de = "Druckluftschlauch", .en = "Compressed air hose",
     .es = "Manguera de aire comprimido", .it = "Tubo dell´aria compressa",
     .fr = "Tuyau d´air comprimé", .nl = "Persluchtslang"},
}};

// Entry 1 is a single space in every language: the box's blank choice.
constexpr std::array<ListEntry, GeneratorCount> GeneratorEntries{{
    {.de = " ",       .en = " ",      .es = " ",        .it = " ",         .fr = " ",          .nl = " "},
    {.de = "Pumpe",   .en = "Pump",   .es = "Bomba",    .it = "Pompa",     .fr = "Pompe",      .nl = "Pomp"},
    {.de = "Gebläse", .en = "Blower", .es = "Soplante", .it = "Soffiante", .fr = "Soufflante", .nl = "Ventilator"},
    {.de = "Ejektor", .en = "Ejector", .es = "Eyector", .it = "Eiettore",  .fr = "Ejecteur",   .nl = "Ejector"},
}};

// clang-format on

// A list's texts as std::string, entry by entry, language by language.
class TextList {
 public:
  // The length is deduced from the table, so lists of different sizes share this one class.
  template <std::size_t N>
  explicit TextList(const std::array<ListEntry, N>& entries)
  {
    // The order of these six texts fixes the language index: Italian, language 4, lands at
    // position 3. Swapping two would give the wrong language without any compile error.
    for (const ListEntry& e : entries)
      texts_.push_back({std::string(e.de), std::string(e.en), std::string(e.es), std::string(e.it), std::string(e.fr),
                        std::string(e.nl)});
  }

  // Cast to int so that it compares with the int entry numbers without mixing signed and unsigned.
  int Count() const { return static_cast<int>(texts_.size()); }

  const std::string& Entry(int k, int language) const
  {
    // The result is a reference, so the out-of-range case needs a string that outlives the call.
    static const std::string empty;
    // Entry 0, the "not found" answer of the number lookups, ends here too and gives an empty
    // text.
    if (k < 1 || k > Count() || !IsLanguage(language)) return empty;
    // Both numbers count from 1: in the generator list entry 2 in language 2 reads texts_[1][1],
    // "Pump".
    return texts_[k - 1][language - 1];
  }

  // A later match replaces an earlier one, as the boxes look entries up.
  int Number(std::string_view text, int language) const
  {
    int found = 0;
    // The language test matters for an empty search text: with an unknown language Entry returns
    // an empty string for each k, and every entry would seem to match.
    for (int k = 1; k <= Count(); ++k)
      if (IsLanguage(language) && Entry(k, language) == text) found = k;
    return found;
  }

  int NumberAnyLanguage(std::string_view text) const
  {
    // The highest matching entry wins, whichever language it matched in. A word spelt alike in two
    // languages does no harm within one entry: "Ejector" is English and Dutch, and both give 4.
    int found = 0;
    for (int k = 1; k <= Count(); ++k)
      for (int language = 1; language <= LanguageCount; ++language)
        if (Entry(k, language) == text) found = k;
    return found;
  }

 private:
  // Filled only by the constructor, so the references that Entry hands out stay valid as long as
  // the list exists.
  std::vector<std::array<std::string, LanguageCount>> texts_;
};

// Built at the first call and then kept as a static, which is why the name lookups can return
// references into it.
const TextList& CalcTypes()
{
  static const TextList list(CalcTypeEntries);
  return list;
}

const TextList& Generators()
{
  static const TextList list(GeneratorEntries);
  return list;
}

}  // namespace

const std::string& CalcTypeName(int k, int language)
{
  return CalcTypes().Entry(k, language);
}
// The comparison is exact: in language 1 "Saugkraft" gives 3, "saugkraft" gives 0.
int CalcTypeNumber(std::string_view text, int language)
{
  return CalcTypes().Number(text, language);
}

const std::string& GeneratorName(int k, int language)
{
  return Generators().Entry(k, language);
}
// The blank choice is a real entry: in a valid language a single space gives 1, whereas an empty
// text gives 0.
int GeneratorNumber(std::string_view text, int language)
{
  return Generators().Number(text, language);
}
// For a text whose language is not known: "Blower" and "Gebläse" both give 3.
int GeneratorNumberAnyLanguage(std::string_view text)
{
  return Generators().NumberAnyLanguage(text);
}

}  // namespace fenwold
