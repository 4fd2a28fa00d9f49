/*
 * Looks up what a page shows around its rows: headings, drawings, the friction scale and the
 * vacuum hint. The answers point into constants that live as long as the program, so a caller may
 * keep them, and an empty span or view means there is nothing to show.
 */
#include "vacuum/PageExtras.h"

namespace fenwold::calc {
namespace {

// Must equal the hintKey of the vacuum rows in the page tables letter for letter, since
// HasVacuumRangeHint recognises those rows by it.
constexpr std::string_view kMetricVacuumHint = "Werte von -0,1 bis -0,98";
constexpr std::string_view kImperialVacuumHint = "Werte von -3 bis -28";

constexpr ResultHeading kDurchHeadings[] = {{0, "Bei horizontaler Krafteinleitung:"},
                                            {2, "Bei vertikaler Krafteinleitung:"}};
constexpr ResultHeading kKraftHeadings[] = {{0, "Die Saugkraft beträgt:"}};
constexpr ResultHeading kAnzHeadings[] = {{0, "Anzahl benötigter Sauggreifer:"}};
constexpr ResultHeading kHaltHeadings[] = {{0, "Lastfall I: (Horizontal)"},
                                           {1, "Lastfall II: (Horizontal - Vertikal)"},
                                           {2, "Lastfall III: (Vertikal - Vertikal)"}};

constexpr FrictionScaleLine kFrictionScale[] = {
    {"1", "Perfekter Halt"},       {{}, "0.7  Rauhe Oberfläche"}, {{}, "0.5  Holz, Metall, Glas, Stein ..."},
    {{}, "0.2  Nasse Oberfläche"}, {{}, "0.1  Ölige Oberfläche"}, {"0", "Überhaupt kein Halt"},
};

}  // namespace

std::span<const ResultHeading> ResultHeadings(PageId id)
{
  switch (id) {
    case PageId::Durch:
      return kDurchHeadings;
    case PageId::Kraft:
      return kKraftHeadings;
    case PageId::Anz:
      return kAnzHeadings;
    case PageId::Halt:
      return kHaltHeadings;
    default:
      return {};
  }
}

std::string_view ResultPicture(PageId id, std::size_t result)
{
  // These arrays end with the call, but the views returned point at string literals, which do not.
  constexpr std::string_view kLoadCases[] = {"load_case1", "load_case2", "load_case3"};
  constexpr std::string_view kForces[] = {"force_horizontal", "force_vertical"};
  if (id == PageId::Halt && result < std::size(kLoadCases)) return kLoadCases[result];
  if (id == PageId::Kraft && result < std::size(kForces)) return kForces[result];
  return {};
}

std::span<const FrictionScaleLine> FrictionScale()
{
  return kFrictionScale;
}

bool HasVacuumRangeHint(const InputRow& row)
{
  // Rows are constants and carry the metric key under every unit system, so comparing with that
  // one is enough.
  return row.hintKey == kMetricVacuumHint;
}

std::optional<std::string_view> VacuumRangeHintKey(CalcUnitSystem defaultSystem)
{
  switch (defaultSystem) {
    case CalcUnitSystem::Metric:
      return kMetricVacuumHint;
    case CalcUnitSystem::Imperial:
      return kImperialVacuumHint;
    case CalcUnitSystem::Mixed:
      break;
  }
  return std::nullopt;
}

}  // namespace fenwold::calc
