// Every unit of the converter against its value from the definitions of the
// units (the SI, the international yard and pound, NIST's conversion factors):
// a factor typed wrong anywhere in the catalogue fails here. Where the
// catalogue rounds a value, or takes another value than the definition, its
// row says so and allows that much and no more.
#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "converter/UnitCatalogue.h"

using namespace fenwold;

namespace {

// ---- Definitions, in SI units (bits for the bits and bytes) -----------------
constexpr double kInch = 0.0254;  // m
constexpr double kFoot = 12 * kInch;
constexpr double kYard = 3 * kFoot;
constexpr double kMile = 1760 * kYard;
constexpr double kDay = 86400;                              // s
constexpr double kJulianYear = 365.25 * kDay;               // s
constexpr double kSpeedOfLight = 299792458;                 // m/s
constexpr double kLightYear = kSpeedOfLight * kJulianYear;  // m
constexpr double kAstronomicalUnit = 149597870700;          // m
constexpr double kParsec = kAstronomicalUnit * 648000 / std::numbers::pi;
constexpr double kStandardGravity = 9.80665;                   // m/s²
constexpr double kPound = 0.45359237;                          // kg
constexpr double kPoundForce = kPound * kStandardGravity;      // N, 4.4482216152605
constexpr double kShortTonForce = 2000 * kPoundForce;          // N
constexpr double kAtmosphere = 101325;                         // Pa
constexpr double kTorr = kAtmosphere / 760;                    // Pa
constexpr double kMillimetreOfMercury = 133.322387415;         // Pa, conventional: 13595.1 kg/m³ × g × 1 mm
constexpr double kMillimetreOfWater = kStandardGravity;        // Pa, conventional: 1000 kg/m³ × g × 1 mm
constexpr double kUsGallon = 231 * kInch * kInch * kInch;      // m³, 3.785411784 l
constexpr double kUsFluidOunce = kUsGallon / 128;              // m³
constexpr double kUkGallon = 4.54609e-3;                       // m³
constexpr double kCalorie = 4.184;                             // J, the thermochemical calorie
constexpr double kBtu = kCalorie * 1000 * kPound * 5.0 / 9.0;  // J, the thermochemical BTU (1054.35 J)
constexpr double kMetricHorsepower = 75 * kStandardGravity;    // W

constexpr int kDistance = 2, kTorque = 3, kPressure = 4, kEnergy = 5, kArea = 6, kVolume = 8, kFlow = 9, kTime = 10,
              kSpeed = 11, kForce = 12, kPower = 13, kMass = 14, kBits = 15, kAcceleration = 17;

// The base unit of each category (the one whose factors are 1) in SI units.
double BaseUnit(int category)
{
  switch (category) {
    case kDistance:
      return 1e-3;  // millimetre
    case kTorque:
    case kEnergy:
      return 1;  // newton metre, joule
    case kPressure:
      return 0.1;  // microbar
    case kArea:
      return 1e-6;  // square millimetre
    case kVolume:
      return 1e-9;  // cubic millimetre
    case kFlow:
      return 1e-3 / 3600;  // litre per hour
    case kTime:
      return 1e-9;  // nanosecond
    case kSpeed:
      return 0.01 / 3600;  // centimetre per hour
    case kForce:
      return 1e-5;  // dyne
    case kPower:
      return kBtu / 3600;  // BTU per hour
    case kMass:
      return 1e-6;  // milligram
    case kBits:
    case kAcceleration:
      return 1;  // bit, metre per second squared
  }
  return 0;
}

// A factor stored from its definition: off by no more than the doubles it is
// written in.
constexpr double kExact = 1e-12;
// A factor rounded to n significant digits: off by at most 5 × 10^-n.
constexpr double Digits(int n)
{
  double bound = 5;
  for (int i = 0; i < n; ++i) bound /= 10;
  return bound;
}

// A unit by its German name, its value in SI units, and how far both of its
// factors may stray from that value.
struct PhysicalUnit {
  int category;
  const char* name;
  double value;
  double tolerance = kExact;
};

const PhysicalUnit kUnits[] = {
    {kDistance, "Dezimeter [dm]", 0.1},
    {kDistance, "Furlong [Achtelmeile]", 220 * kYard},
    {kDistance, "Fuß [ft]", kFoot},
    {kDistance, "Inch [in]", kInch},
    {kDistance, "Kilometer [km]", 1000},
    {kDistance, "Lichtjahre", kLightYear, Digits(3)},  // 9.46E15 m
    {kDistance, "Meilen [mile]", kMile},
    {kDistance, "Meter [m]", 1},
    {kDistance, "Micrometer [µm]", 1e-6},
    {kDistance, "Millimeter [mm]", 1e-3},
    {kDistance, "Mils [0,001 Inch]", kInch / 1000},
    {kDistance, "Parsec [pc]", kParsec, Digits(3)},  // its from-base factor 3.24E-20
    {kDistance, "Seemeilen [sm]", 1852},
    {kDistance, "Yard [yd]", kYard},
    {kDistance, "Zentimeter [cm]", 0.01},

    {kTorque, "Foot Pound [ft lbf]", kFoot* kPoundForce, 1e-4},  // 1.355932203 N m, 0.0084 % high
    {kTorque, "Kilopond Meter [kp m]", kStandardGravity, 3e-4},  // 9.80428202 N m, 0.024 % low
    {kTorque, "Newtonmeter [Nm]", 1},

    {kPressure, "Atmosphäre [atm]", kAtmosphere},
    {kPressure, "Bar [bar]", 1e5},
    {kPressure, "Dynen/Zentimeter²", 0.1},
    // The columns of mercury in inches, centimetres and metres take the torr
    // for the millimetre of mercury, 0.14 ppm below the conventional one.
    {kPressure, "Inch Hg [in Hg]", 25.4 * kMillimetreOfMercury, 2e-7},
    {kPressure, "Inch H²O [in H²O]", 25.4 * kMillimetreOfWater, Digits(7)},
    {kPressure, "Kilogramm/Meter² [kg/m²]", kStandardGravity, Digits(3)},  // g taken as 9.81
    {kPressure, "Kilogramm/Zentimeter² [kg/cm²]", kStandardGravity * 1e4},
    {kPressure, "Kilopascal [kPa]", 1e3},
    {kPressure, "Megapascal [MPa]", 1e6},
    {kPressure, "Mikrobar [µbar]", 0.1},
    {kPressure, "Millibar [mbar]", 100},
    {kPressure, "Millimeter Hg [mm Hg]", kMillimetreOfMercury, Digits(6)},
    {kPressure, "Millimeter H²O [mm H²O]", kMillimetreOfWater, Digits(5)},
    {kPressure, "PSI", kPoundForce / (kInch * kInch), Digits(10)},
    {kPressure, "Pascal [Pa]", 1},
    {kPressure, "Pfund/Fuß² [lbf/ft²]", kPoundForce / (kFoot * kFoot), Digits(10)},
    {kPressure, "Pfund/Inch² [lbf/in²]", kPoundForce / (kInch * kInch), Digits(10)},
    // The ton of these two is the short ton-force, 2000 lbf.
    {kPressure, "Tonne/Fuß² [t/ft²]", kShortTonForce / (kFoot * kFoot), Digits(10)},
    {kPressure, "Tonne/Inch² [t/in²]", kShortTonForce / (kInch * kInch), Digits(10)},
    {kPressure, "Torr [tor]", kTorr, Digits(10)},
    {kPressure, "Zentimeter Hg [cm Hg]", 10 * kMillimetreOfMercury, 2e-7},
    {kPressure, "Zentimeter H²O [cm H²O]", 10 * kMillimetreOfWater, Digits(5)},
    {kPressure, "Meter Hg [m Hg]", 1000 * kMillimetreOfMercury, 2e-7},
    {kPressure, "Meter H²O [m H²O]", 1000 * kMillimetreOfWater, Digits(5)},

    {kEnergy, "Foot Pound [ft lbf]", kFoot* kPoundForce, Digits(4)},  // 1.356 J
    {kEnergy, "Joule [J]", 1},
    {kEnergy, "Kilojoule [kJ]", 1e3},
    {kEnergy, "Kilopond Meter [kp m]", kStandardGravity, Digits(2)},  // g taken as 9.8
    {kEnergy, "Kilowatt/Stunde [kWh]", 3.6e6},
    {kEnergy, "Megajoule [MJ]", 1e6},

    {kArea, "Ar [a]", 100},
    {kArea, "Hektar [ha]", 1e4},
    {kArea, "Quadrat Fuß [ft²]", kFoot* kFoot},
    {kArea, "Quadrat Inch [in²]", kInch* kInch},
    {kArea, "Quadrat Meilen [mile²]", kMile* kMile, Digits(3)},  // 2.59 km²
    {kArea, "Quadrat Meter [m²]", 1},
    {kArea, "Quadrat Millimeter [mm²]", 1e-6},
    {kArea, "Quadrat Yard [yd²]", kYard* kYard},
    {kArea, "Quadrat Zentimeter [cm²]", 1e-4},
    {kArea, "Acker", 43560 * kFoot* kFoot},

    // The spoons, the cup and the gallon [gal] are US customary units.
    {kVolume, "Eßlöffel", kUsFluidOunce / 2},
    {kVolume, "Gallonen [gal]", kUsGallon},
    {kVolume, "Gallonen (UK) [gal]", kUkGallon},
    {kVolume, "Kubik Fuß [ft³]", kFoot* kFoot* kFoot},
    {kVolume, "Kubik Inch [in³]", kInch* kInch* kInch},
    {kVolume, "Kubik Meter [m³]", 1},
    {kVolume, "Kubik Millimeter [mm³]", 1e-9},
    {kVolume, "Kubik Zentimeter [cm³]", 1e-6},
    {kVolume, "Liter [l]", 1e-3},
    {kVolume, "Milliliter [ml]", 1e-6},
    {kVolume, "Gills (UK) [gi]", kUkGallon / 32, 5e-7},  // 142.06537 ml, 0.4 ppm high
    {kVolume, "Pints (UK) [pt]", kUkGallon / 8},
    {kVolume, "Quarts (UK) [qu]", kUkGallon / 4},
    {kVolume, "Scheffel (UK) [bu]", 8 * kUkGallon},
    {kVolume, "Barrel [bbl]", 42 * kUsGallon},       // the oil barrel
    {kVolume, "Barrel [bl]", 36 * kUkGallon, 2e-6},  // 163.65898468 l, 1.6 ppm low
    {kVolume, "Tassen", 8 * kUsFluidOunce},
    {kVolume, "Teelöffel", kUsFluidOunce / 6},
    {kVolume, "Normliter [Nl]", 1e-3},  // a litre; the conversion takes the pressure into account

    {kFlow, "Kubik Fuß/Minute [ft³/min]", kFoot* kFoot* kFoot / 60, Digits(6)},  // 1699.01 l/h
    {kFlow, "Kubik Fuß/Stunde [ft³/h]", kFoot* kFoot* kFoot / 3600, Digits(6)},  // 28.3168 l/h
    {kFlow, "Kubik Meter/Minute [m³/min]", 1.0 / 60},
    {kFlow, "Kubik Meter/Stunde [m³/h]", 1.0 / 3600},
    {kFlow, "Liter/Sekunde [l/s]", 1e-3, Digits(5)},  // its from-base factor 0.00027778
    {kFlow, "Liter/Minute [l/min]", 1e-3 / 60},
    {kFlow, "Liter/Stunde [l/h]", 1e-3 / 3600},

    // The catalogue's year is 31,500,000 s, 0.18 % short of the Julian year
    // (365.25 days), and so are its decades, centuries and millennia.
    {kTime, "Jahre [a]", kJulianYear, 2e-3},
    {kTime, "Jahrhunderte", 100 * kJulianYear, 2e-3},
    {kTime, "Jahrtausende", 1000 * kJulianYear, 2e-3},
    {kTime, "Jahrzehnte", 10 * kJulianYear, 2e-3},
    {kTime, "Millisekunden [ms]", 1e-3},
    {kTime, "Minuten [min]", 60},
    {kTime, "Monate [30 Tage]", 30 * kDay, Digits(3)},  // 2.59E6 s
    {kTime, "Nanosekunden [ns]", 1e-9},
    {kTime, "Schaltjahre", 366 * kDay, Digits(3)},  // 3.16E7 s
    {kTime, "Sekunden [s]", 1},
    {kTime, "Stunden [h]", 3600},
    {kTime, "Tage [d]", kDay},
    {kTime, "Wochen", 7 * kDay},

    {kSpeed, "C", kSpeedOfLight, Digits(6)},  // 1.07925E15 cm/h
    {kSpeed, "Fuß/Minute [ft/min]", kFoot / 60},
    {kSpeed, "Fuß/Sekunde [ft/s]", kFoot},
    {kSpeed, "Fuß/Stunde [ft/h]", kFoot / 3600},
    {kSpeed, "Kilometer/Minute [km/min]", 1000.0 / 60},
    {kSpeed, "Kilometer/Sekunde [km/s]", 1000},
    {kSpeed, "Kilometer/Stunde [km/h]", 1000.0 / 3600},
    {kSpeed, "Knoten [kn]", 1852.0 / 3600},
    // Mach 1 has no fixed value: the speed of sound in dry air at 0 °C is
    // 331.3 m/s, and the catalogue takes 331.46 m/s.
    {kSpeed, "Mach [Ma]", 331.3, 1e-3},
    {kSpeed, "Meile/Minute [mile/min]", kMile / 60},
    {kSpeed, "Meile/Sekunde [mile/s]", kMile},
    {kSpeed, "Meile/Stunde [mile/h]", kMile / 3600},
    {kSpeed, "Meter/Minute [m/min]", 1.0 / 60},
    {kSpeed, "Meter/Sekunde [m/s]", 1},
    {kSpeed, "Meter/Stunde [m/h]", 1.0 / 3600},
    {kSpeed, "Zentimeter/Minute [cm/min]", 0.01 / 60},
    {kSpeed, "Zentimeter/Sekunde [cm/s]", 0.01},
    {kSpeed, "Zentimeter/Stunde [cm/h]", 0.01 / 3600},

    {kForce, "Dynen", 1e-5},
    {kForce, "Gram Force [gf]", kStandardGravity / 1000},
    {kForce, "Joule/Meter [J/m]", 1},
    {kForce, "Joule/Zentimeter [J/cm]", 100},
    {kForce, "Kilogramm Force [kgf]", kStandardGravity},
    {kForce, "Kilonewton [kN]", 1000},
    {kForce, "Millinewton [mN]", 1e-3},
    {kForce, "Newton [N]", 1},
    {kForce, "Ounce Force [ozf]", kPoundForce / 16, Digits(9)},
    {kForce, "Pound Force [lbf]", kPoundForce, Digits(10)},

    // The watt is 0.292875 BTU/h (six digits of the thermochemical BTU), and
    // the other metric units follow it.
    {kPower, "BTU/Minute [Btu/min]", kBtu / 60},
    {kPower, "BTU/Sekunde [Btu/s]", kBtu},
    {kPower, "BTU/Stunde [Btu/h]", kBtu / 3600},
    {kPower, "Kalorien/Sekunde [cal/s]", kCalorie, Digits(10)},
    {kPower, "Kilokalorien/Sekunde [kcal/s]", 1000 * kCalorie, Digits(10)},
    {kPower, "Kilowatt [kW]", 1000, Digits(6)},
    {kPower, "Megawatt [MW]", 1e6, Digits(3)},  // its from-base factor 2.93E-7
    {kPower, "PS", kMetricHorsepower, Digits(6)},
    {kPower, "Pd.Feet/Minute [ft lbf/min]", kFoot* kPoundForce / 60, 3e-4},  // 0.022 % high
    {kPower, "Pd.Feet/Sekunde [ft lbf/s]", kFoot* kPoundForce, 3e-4},
    {kPower, "Watt [W]", 1, Digits(6)},
    {kPower, "Newtonmeter/Sekunde [Nm/s]", 1, Digits(6)},

    {kMass, "Dekagramm [dg]", 0.01},  // ten grams, a decagram, whose symbol is "dag"
    {kMass, "Gramm [g]", 1e-3},
    {kMass, "Karat", 2e-4},  // the metric carat
    {kMass, "Kilogramm [kg]", 1},
    {kMass, "Milligramm [mg]", 1e-6},
    {kMass, "Pfund [lb]", kPound},
    {kMass, "Tonnen [t]", 1000},
    {kMass, "Unzen [oz]", kPound / 16, Digits(10)},

    // Binary multiples: a kilobyte is 1024 bytes. Beyond the megabit the
    // factors, and all from-base factors, are written to a few digits.
    {kBits, "bit [b]", 1},
    {kBits, "byte [B]", 8},
    {kBits, "kilobit [Kb]", 0x1p10, Digits(6)},
    {kBits, "kilobyte [KB]", 0x1p13, Digits(5)},
    {kBits, "megabit [Mb]", 0x1p20, Digits(7)},
    {kBits, "megabyte [MB]", 0x1p23, Digits(7)},
    {kBits, "gigabit [Gb]", 0x1p30, Digits(7)},
    {kBits, "gigabyte [GB]", 0x1p33, Digits(7)},
    {kBits, "terabit [Tb]", 0x1p40, Digits(7)},
    {kBits, "terabyte [TB]", 0x1p43, Digits(7)},
    {kBits, "petabit [Pb]", 0x1p50, Digits(7)},
    {kBits, "petabyte [PB]", 0x1p53, Digits(7)},
    {kBits, "exabit [Eb]", 0x1p60, Digits(7)},
    {kBits, "exabyte [EB]", 0x1p63, Digits(7)},

    // From-base factors of a few digits: 3.2808, 39.3701, 1.093613, 0.000621, 0.101972.
    {kAcceleration, "Meter/Sekunde² [m/s²]", 1},
    {kAcceleration, "Millimeter/Sekunde² [mm/s²]", 1e-3},
    {kAcceleration, "Zentimeter/Sekunde² [cm/s²]", 0.01},
    {kAcceleration, "Kilometer/Sekunde² [km/s²]", 1000},
    {kAcceleration, "Fuß/Sekunde² [ft/s²]", kFoot, Digits(5)},
    {kAcceleration, "Inch/Sekunde² [in/s²]", kInch, Digits(6)},
    {kAcceleration, "Yard/Sekunde² [yd/s²]", kYard, Digits(7)},
    {kAcceleration, "Meile/Sekunde² [mile/s²]", kMile, Digits(3)},
    {kAcceleration, "Erdbeschleunigung [g]", kStandardGravity, Digits(6)},
    {kAcceleration, "Galilei [gal]", 0.01},
};

TEST(UnitFactors, EveryUnitHasItsPhysicalValue)
{
  std::set<std::pair<int, int>> checked;
  for (const PhysicalUnit& u : kUnits) {
    SCOPED_TRACE(std::string(CategoryName(u.category, 1)) + " / " + u.name);
    const int unit = UnitNumber(u.category, u.name, 1);
    ASSERT_GT(unit, 0);
    EXPECT_TRUE(checked.insert({u.category, unit}).second) << "listed twice";
    const double inBaseUnits = u.value / BaseUnit(u.category);
    EXPECT_NEAR(ToBaseFactor(u.category, unit) / inBaseUnits, 1.0, u.tolerance);
    EXPECT_NEAR(FromBaseFactor(u.category, unit) * inBaseUnits, 1.0, u.tolerance);
  }
  // Every unit is listed. The temperatures go by formulas, not by factors
  // (ConverterTest: Temperatures).
  for (int category : kRealCategories) {
    if (category == 7) continue;
    for (int unit = 1; unit <= UnitCount(category); ++unit)
      EXPECT_TRUE(checked.count({category, unit})) << UnitName(category, unit, 1) << " has no physical value";
  }
}

}  // namespace
