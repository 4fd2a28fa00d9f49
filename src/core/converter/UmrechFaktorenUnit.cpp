// The unit converter's categories and the conversion factors of their units.
#include <cstddef>

#include "converter/CatalogueTables.h"

namespace fenwold::catalogue {
namespace {

// Holds the category names in six languages and, per category with units, a table of German and
// English unit names with two factors each. The three functions at the end hand such tables out by
// category or language as read-only spans, and buildCatalogue in UnitCatalogue.cpp walks them once
// to join names and factors. A row's number is also its position plus one and part of stored
// favourites, which is why compile-time checks guard the order. The German text doubles as the key
// for finding translations, so it has to match the name tables to the letter.
constexpr CategoryRow kCategories[] = {
    {1,
     {"- Bitte wählen -", "- Please select -", "- Por favor seleccione -", "- Si prega di selezionare -",
      "- S'il vous plaît sélectionnez -", "- Selecteer -"}},
    {2, {"Distanz", "Distance", "Distancia", "Distanza", "Distance", "Afstand"}},
    {3, {"Drehmoment", "Torque", "Par", "Coppia", "Couple", "Draaimoment"}},
    {4, {"Druck", "Pressure", "Presión", "Pressione", "Pression", "Druk"}},
    {5, {"Energie", "Energy", "Energía", "Energia", "Energie", "Energie"}},
    {6, {"Fläche", "Area", "Superficie", "Superficie", "Surface", "Oppervlak"}},
    {7, {"Temperatur", "Temperature", "Temperatura", "Temperatura", "Température", "Temperatuur"}},
    {8, {"Volumen", "Volume", "Volumen", "Volume", "Volume", "Volume"}},
    {9, {"Volumenstrom", "Flow Rate", "Velocidad de flujo", "Portata", "Débit volumétrique", "Volumestroom"}},
    {10, {"Zeit", "Time", "Tiempo", "Tempo", "Temps", "Tijd"}},
    {11, {"Geschwindigkeit", "Speed", "Velocidad", "Velocità", "Vitesse", "Snelheid"}},
    {12, {"Kraft", "Force", "Fuerza", "Forza", "Force", "Kracht"}},
    {13, {"Leistung", "Power", "Potencia", "Potenza", "Puissance", "Vermogen"}},
    {14, {"Masse", "Mass", "Masa", "Massa", "Masse", "Massa"}},
    {15, {"Bits n Bytes", "Bits n Bytes", "Bits n Bytes", "Bits n Bytes", "Bits n Bytes", "Bits n Bytes"}},
    {16, {"Favoriten", "Favorites", "Favoritos", "Preferiti", "Favoris", "Favorieten"}},
    {17, {"Beschleunigung", "Acceleration", "Acelerada", "Accelerazione", "Accélération", "Versnelling"}},
};

// Factors are written as the shortest decimals that give the stored doubles.
// Two "Distanz" to-base factors are kept as the reciprocal expressions they
// are, so that they round exactly as before.
// Category 2, "Distanz"; base unit: millimetre.
constexpr UnitRow kDistanz[] = {
    {1, "Dezimeter [dm]", "Decimeters [dm]", 100, 0.01},
    {2, "Furlong [Achtelmeile]", "Furlongs", 201168, 4.97096953789867e-06},
    {3, "Fuß [ft]", "Feet [ft]", 304.8, 0.00328083989501312},
    {4, "Inch [in]", "Inches [in]", 25.4, 0.0393700787401575},
    {5, "Kilometer [km]", "Kilometers [km]", 1000000, 1e-06},
    {6, "Lichtjahre", "Lightyears", 1.0 / 1.05708245243166e-19, 1.05708245243166e-19},
    {7, "Meilen [mile]", "Miles [mile]", 1609344, 6.21371192237334e-07},
    {8, "Meter [m]", "Meters [m]", 1000, 0.001},
    {9, "Micrometer [µm]", "Micrometers  [µm]", 0.001, 1000},
    {10, "Millimeter [mm]", "Millimeters [mm]", 1, 1},
    {11, "Mils [0,001 Inch]", "Mils [0,001 Inch]", 0.0254, 39.3700787401575},
    {12, "Parsec [pc]", "Parsecs [pc]", 1.0 / 3.23999999999845e-20, 3.23999999999845e-20},
    {13, "Seemeilen [sm]", "Nautical Miles [sm]", 1852000, 5.39956803455724e-07},
    {14, "Yard [yd]", "Yards [yd]", 914.4, 0.00109361329833771},
    {15, "Zentimeter [cm]", "Centimeters  [cm]", 10, 0.1},
};

// Category 3, "Drehmoment"; base unit: newton metre.
constexpr UnitRow kDrehmoment[] = {
    {1, "Foot Pound [ft lbf]", "Foot Pound [ft lbf]", 1.355932203, 0.737500000212031},
    {2, "Kilopond Meter [kp m]", "Kilopond Meters [kp m]", 9.80428201999996, 0.101996250001793},
    {3, "Newtonmeter [Nm]", "Newtonmeters [Nm]", 1, 1},
};

// Category 4, "Druck"; base unit: microbar (dyne per square centimetre).
constexpr UnitRow kDruck[] = {
    {1, "Atmosphäre [atm]", "Atmospheres [atm]", 1013250, 9.86923266716013e-07},
    {2, "Bar [bar]", "Bars [bar]", 1000000, 1e-06},
    {3, "Dynen/Zentimeter²", "Dynes/Centimeter²", 1, 1},
    {4, "Inch Hg [in Hg]", "Inches of Mercury [in Hg]", 33863.88158, 2.95299875071203e-05},
    {5, "Inch H²O [in H²O]", "Inches of Water [in H²O]", 2490.889, 0.000401463092092823},
    {6, "Kilogramm/Meter² [kg/m²]", "Kilogr./Meter² [kg/m²]", 98.1, 0.0101936799184506},
    {7, "Kilogramm/Zentimeter² [kg/cm²]", "Kilogr./Centim.² [kg/cm²]", 980665, 1.01971621297793e-06},
    {8, "Kilopascal [kPa]", "Kilopascals [kPa]", 10000, 0.0001},
    {9, "Megapascal [MPa]", "Megapascals [MPa]", 10000000, 1e-07},
    {10, "Mikrobar [µbar]", "Microbars [µbar]", 1, 1},
    {11, "Millibar [mbar]", "Millibars [mbar]", 1000, 0.001},
    {12, "Millimeter Hg [mm Hg]", "Millim. of Merc. [mm Hg]", 1333.22, 0.000750063755419211},
    {13, "Millimeter H²O [mm H²O]", "Millim. of Water [mm H²O]", 98.067, 0.0101971101389866},
    {14, "PSI", "PSI", 68947.57293, 1.45037737733751e-05},
    {15, "Pascal [Pa]", "Pascals [Pa]", 10, 0.1},
    {16, "Pfund/Fuß² [lbf/ft²]", "Pounds/Foot² [lbf/ft²]", 478.8025898, 0.00208854342332966},
    {17, "Pfund/Inch² [lbf/in²]", "Pounds/Inch² [lbf/in²]", 68947.57293, 1.45037737733751e-05},
    {18, "Tonne/Fuß² [t/ft²]", "Tons/Foot² [t/ft²]", 957605.1796, 1.04427171166483e-06},
    {19, "Tonne/Inch² [t/in²]", "Tons/Inch² [t/in²]", 137895145.9, 7.25188688458395e-09},
    {20, "Torr [tor]", "Torr [tor]", 1333.223684, 0.00075006168282261},
    {21, "Zentimeter Hg [cm Hg]", "Centim. of Merc. [cm Hg]", 13332.23684, 7.5006168282261e-05},
    {22, "Zentimeter H²O [cm H²O]", "Centim. of Wat. [cm H²O]", 980.67, 0.00101971101389866},
    {23, "Meter Hg [m Hg]", "Meters Hg [m Hg]", 1333223.684, 7.5006168282261e-07},
    {24, "Meter H²O [m H²O]", "Meters H²O [m H²O]", 98067, 1.01971101389866e-05},
};

// Category 5, "Energie"; base unit: joule.
constexpr UnitRow kEnergie[] = {
    {1, "Foot Pound [ft lbf]", "Foot Pound [ft lbf]", 1.356, 0.737463126843658},
    {2, "Joule [J]", "Joule [J]", 1, 1},
    {3, "Kilojoule [kJ]", "Kilojoule [kJ]", 1000, 0.001},
    {4, "Kilopond Meter [kp m]", "Kilopond Meter [kp m]", 9.8, 0.102040816326531},
    {5, "Kilowatt/Stunde [kWh]", "Kilowatts/Hour [kWh]", 3600000, 2.77777777777778e-07},
    {6, "Megajoule [MJ]", "Megajoule [MJ]", 1000000, 1e-06},
};

// Category 6, "Fläche"; base unit: square millimetre.
constexpr UnitRow kFlaeche[] = {
    {1, "Ar [a]", "Ares [a]", 100000000, 1e-08},
    {2, "Hektar [ha]", "Hectares [ha]", 10000000000, 1e-10},
    {3, "Quadrat Fuß [ft²]", "Square Feet [ft²]", 92903.04, 1.07639104167097e-05},
    {4, "Quadrat Inch [in²]", "Square Inches [in²]", 645.16, 0.0015500031000062},
    {5, "Quadrat Meilen [mile²]", "Square Miles [mile²]", 2590000000000, 3.86100386100386e-13},
    {6, "Quadrat Meter [m²]", "Square Meters [m²]", 1000000, 1e-06},
    {7, "Quadrat Millimeter [mm²]", "Square Millimeters [mm²]", 1, 1},
    {8, "Quadrat Yard [yd²]", "Square Yards [yd²]", 836127.36, 1.19599004630108e-06},
    {9, "Quadrat Zentimeter [cm²]", "Square Centimeters [cm²]", 100, 0.01},
    {10, "Acker", "Acres", 4046856422.4, 2.47105381467165e-10},
};

// Category 7, "Temperatur"; base unit: none: temperatures are converted by formulas; the factors only mark a unit as
// chosen.
constexpr UnitRow kTemperatur[] = {
    {1, "Celsius [°C]", "Celsius [°C]", 1.8, 0.555},
    {2, "Fahrenheit [°F]", "Fahrenheit [°F]", 1, 1},
    {3, "Kelvin [°K]", "Kelvin [°K]", 1.8, 0.555},
};

// Category 8, "Volumen"; base unit: cubic millimetre.
constexpr UnitRow kVolumen[] = {
    {1, "Eßlöffel", "Tablespoons", 14786.76478125, 6.7628045403686e-05},
    {2, "Gallonen [gal]", "Gallons [gal]", 3785411.784, 2.64172052358148e-07},
    {3, "Gallonen (UK) [gal]", "Gallons (UK) [gal]", 4546090, 2.19969248299088e-07},
    {4, "Kubik Fuß [ft³]", "Cubic Feet [ft³]", 28316846.592, 3.53146667214886e-08},
    {5, "Kubik Inch [in³]", "Cubic Inches [in³]", 16387.064, 6.10237440947323e-05},
    {6, "Kubik Meter [m³]", "Cubic Meters [m³]", 1000000000, 1e-09},
    {7, "Kubik Millimeter [mm³]", "Cubic Millimeters [mm³]", 1, 1},
    {8, "Kubik Zentimeter [cm³]", "Cubic Centimeters [cm³]", 1000, 0.001},
    {9, "Liter [l]", "Liters [l]", 1000000, 1e-06},
    {10, "Milliliter [ml]", "Milliliters [ml]", 1000, 0.001},
    {11, "Gills (UK) [gi]", "Gills (UK) [gi]", 142065.37, 7.0390130965766e-06},
    {12, "Pints (UK) [pt]", "Pints (UK) [pt]", 568261.25, 1.7597539863927e-06},
    {13, "Quarts (UK) [qu]", "Quarts (UK) [qu]", 1136522.5, 8.79876993196351e-07},
    {14, "Scheffel (UK) [bu]", "Bushels (UK) [bu]", 36368720, 2.7496156037386e-08},
    {15, "Barrel [bbl]", "Barrel [bbl]", 158987294.928, 6.28981077043211e-09},
    {16, "Barrel [bl]", "Barrel [bl]", 163658984.68000013, 6.11026642964506e-09},
    {17, "Tassen", "Cups", 236588.2365, 4.22675283773037e-06},
    {18, "Teelöffel", "Teaspoons", 4928.92159375, 0.000202884136211058},
    {19, "Normliter [Nl]", "Normliters [Nl]", 1000000, 1e-06},
};

// Category 9, "Volumenstrom"; base unit: litre per hour.
constexpr UnitRow kVolumenstrom[] = {
    {1, "Kubik Fuß/Minute [ft³/min]", "Cubic Feet/Minute [ft³/min]", 1699.01, 0.000588578054278},
    {2, "Kubik Fuß/Stunde [ft³/h]", "Cubic Feet/Hour [ft³/h]", 28.3168, 0.0353147248276641},
    {3, "Kubik Meter/Minute [m³/min]", "Cubic Meters/Minute [m³/min]", 60000, 1.66666666666667e-05},
    {4, "Kubik Meter/Stunde [m³/h]", "Cubic Meters/Hour [m³/h]", 1000, 0.001},
    {5, "Liter/Sekunde [l/s]", "Liters/second [l/s]", 3600, 0.00027778},
    {6, "Liter/Minute [l/min]", "Liters/Minute [l/min]", 60, 0.0166666666666667},
    {7, "Liter/Stunde [l/h]", "Liters/Hour [l/h]", 1, 1},
};

// Category 10, "Zeit"; base unit: nanosecond.
constexpr UnitRow kZeit[] = {
    {1, "Jahre [a]", "Years [a]", 3.15e+16, 3.17460317460317e-17},
    {2, "Jahrhunderte", "Centuries", 3.15e+18, 3.17460317460284e-19},
    {3, "Jahrtausende", "Milleniums", 3.15e+19, 3.17460317460454e-20},
    {4, "Jahrzehnte", "Decades", 3.15e+17, 3.17460317460317e-18},
    {5, "Millisekunden [ms]", "Milliseconds [ms]", 1000000, 1e-06},
    {6, "Minuten [min]", "Minutes [min]", 60000000000, 1.66666666666667e-11},
    {7, "Monate [30 Tage]", "Months [30 Tage]", 2590000000000000, 3.86100386100386e-16},
    {8, "Nanosekunden [ns]", "Nanoseconds [ns]", 1, 1},
    {9, "Schaltjahre", "Leap Years", 3.16e+16, 3.16455696202532e-17},
    {10, "Sekunden [s]", "Seconds [s]", 1000000000, 1e-09},
    {11, "Stunden [h]", "Hours [h]", 3600000000000, 2.77777777777778e-13},
    {12, "Tage [d]", "Days [d]", 86400000000000, 1.15740740740741e-14},
    {13, "Wochen", "Weeks", 604800000000000, 1.65343915343915e-15},
};

// Category 11, "Geschwindigkeit"; base unit: centimetre per hour.
constexpr UnitRow kGeschwindigkeit[] = {
    {1, "C", "C", 107925000000000, 9.26569376882094e-15},
    {2, "Fuß/Minute [ft/min]", "Feet/Minute [ft/min]", 1828.8, 0.000546806649168854},
    {3, "Fuß/Sekunde [ft/s]", "Feet/Second [ft/s]", 109728, 9.11344415281423e-06},
    {4, "Fuß/Stunde [ft/h]", "Feet/Hour [ft/h]", 30.48, 0.0328083989501312},
    {5, "Kilometer/Minute [km/min]", "Kilometers/Minute [km/min]", 6000000, 1.66666666666667e-07},
    {6, "Kilometer/Sekunde [km/s]", "Kilometers/Second [km/s]", 360000000, 2.77777777777778e-09},
    {7, "Kilometer/Stunde [km/h]", "Kilometers/Hour [km/h]", 100000, 1e-05},
    {8, "Knoten [kn]", "Knots [kn]", 185200, 5.39956803455724e-06},
    {9, "Mach [Ma]", "Mach [Ma]", 119325600, 8.38043135756284e-09},
    {10, "Meile/Minute [mile/min]", "Miles/Minute [mile/min]", 9656064, 1.03561865372889e-07},
    {11, "Meile/Sekunde [mile/s]", "Miles/Second [mile/s]", 579363840, 1.72603108954815e-09},
    {12, "Meile/Stunde [mile/h]", "Miles/Hour [mile/h]", 160934.4, 6.21371192237334e-06},
    {13, "Meter/Minute [m/min]", "Meters/Minute [m/min]", 6000, 0.000166666666666667},
    {14, "Meter/Sekunde [m/s]", "Meters/Second [m/s]", 360000, 2.77777777777778e-06},
    {15, "Meter/Stunde [m/h]", "Meters/Hour [m/h]", 100, 0.01},
    {16, "Zentimeter/Minute [cm/min]", "Centimeters/Minute [cm/min]", 60, 0.0166666666666667},
    {17, "Zentimeter/Sekunde [cm/s]", "Centimeters/Second [cm/s]", 3600, 0.000277777777777778},
    {18, "Zentimeter/Stunde [cm/h]", "Centimeters/Hour [cm/h]", 1, 1},
};

// Category 12, "Kraft"; base unit: dyne.
constexpr UnitRow kKraft[] = {
    {1, "Dynen", "Dynes", 1, 1},
    {2, "Gram Force [gf]", "Gram Force [gf]", 980.665, 0.00101971621297793},
    {3, "Joule/Meter [J/m]", "Joules/Meter [J/m]", 100000, 1e-05},
    {4, "Joule/Zentimeter [J/cm]", "Joules/Centimeter [J/cm]", 10000000, 1e-07},
    {5, "Kilogramm Force [kgf]", "Kilogram Force [kgf]", 980665, 1.01971621297793e-06},
    {6, "Kilonewton [kN]", "Kilonewton [kN]", 100000000, 1e-08},
    {7, "Millinewton [mN]", "Millinewtons [mN]", 100, 0.01},
    {8, "Newton [N]", "Newtons [N]", 100000, 1e-05},
    {9, "Ounce Force [ozf]", "Ounce Force [ozf]", 27801.3851, 3.59694308899739e-05},
    {10, "Pound Force [lbf]", "Pound Force [lbf]", 444822.1615, 2.24808943112876e-06},
};

// Category 13, "Leistung"; base unit: BTU per hour.
constexpr UnitRow kLeistung[] = {
    {1, "BTU/Minute [Btu/min]", "BTU/Minute [Btu/min]", 60, 0.0166666666666667},
    {2, "BTU/Sekunde [Btu/s]", "BTU/Second [Btu/s]", 3600, 0.000277777777777778},
    {3, "BTU/Stunde [Btu/h]", "BTU/Hour [Btu/h]", 1, 1},
    {4, "Kalorien/Sekunde [cal/s]", "Calories/Second [cal/s]", 14.28595459, 0.0699988225288066},
    {5, "Kilokalorien/Sekunde [kcal/s]", "Kilocalories/Second [kcal/s]", 14285.95459, 6.99988225288066e-05},
    {6, "Kilowatt [kW]", "Kilowatts [kW]", 3414.42594972, 0.000292875},
    {7, "Megawatt [MW]", "Megawatts [MW]", 3414425.94972, 2.93e-07},
    {8, "PS", "Horsepower [PS]", 2511.306017987, 0.000398199},
    {9, "Pd.Feet/Minute [ft lbf/min]", "Pd.Feet/Minute [ft lbf/min]", 0.077172684, 12.957952842485},
    {10, "Pd.Feet/Sekunde [ft lbf/s]", "Pd.Feet/Sekunde [ft lbf/s]", 4.630361021, 0.215965881594268},
    {11, "Watt [W]", "Watts [W]", 3.41442595, 0.292875},
    {12, "Newtonmeter/Sekunde [Nm/s]", "Newtonmeter/Second [Nm/s]", 3.41442595, 0.292875},
};

// Category 14, "Masse"; base unit: milligram.
constexpr UnitRow kMasse[] = {
    {1, "Dekagramm [dg]", "Decagrams [dg]", 10000, 0.0001},
    {2, "Gramm [g]", "Grams [g]", 1000, 0.001},
    {3, "Karat", "Carats", 200, 0.005},
    {4, "Kilogramm [kg]", "Kilograms [kg]", 1000000, 1e-06},
    {5, "Milligramm [mg]", "Milligrams [mg]", 1, 1},
    {6, "Pfund [lb]", "Pounds [lb]", 453592.37, 2.20462262184878e-06},
    {7, "Tonnen [t]", "Tons [t]", 1000000000, 1e-09},
    {8, "Unzen [oz]", "Ounces [oz]", 28349.52312, 3.52739619558017e-05},
};

// Category 15, "Bits n Bytes"; base unit: bit.
constexpr UnitRow kBitsNBytes[] = {
    {1, "bit [b]", "bit [b]", 1, 1},
    {2, "byte [B]", "byte [B]", 8, 0.125},
    {3, "kilobit [Kb]", "kilobit [Kb]", 1024, 0.000976563},
    {4, "kilobyte [KB]", "kilobyte [KB]", 8192, 0.00012207},
    {5, "megabit [Mb]", "megabit [Mb]", 1048576, 9.536743e-07},
    {6, "megabyte [MB]", "megabyte [MB]", 8388608, 1.192093e-07},
    {7, "gigabit [Gb]", "gigabit [Gb]", 1073742000, 9.313226e-10},
    {8, "gigabyte [GB]", "gigabyte [GB]", 8589935000, 1.164153e-10},
    {9, "terabit [Tb]", "terabit [Tb]", 1099512000000, 9.094947e-13},
    {10, "terabyte [TB]", "terabyte [TB]", 8796093000000, 1.136868e-13},
    {11, "petabit [Pb]", "petabit [Pb]", 1125900000000000, 8.881784e-16},
    {12, "petabyte [PB]", "petabyte [PB]", 9007199000000000, 1.110223e-16},
    {13, "exabit [Eb]", "exabit [Eb]", 1.152922e+18, 8.673617e-19},
    {14, "exabyte [EB]", "exabyte [EB]", 9.223372e+18, 1.084202e-19},
};

// Category 17, "Beschleunigung"; base unit: metre per second squared.
constexpr UnitRow kBeschleunigung[] = {
    {1, "Meter/Sekunde² [m/s²]", "Meters/Second² [m/s²]", 1, 1},
    {2, "Millimeter/Sekunde² [mm/s²]", "Millimeters/Second² [mm/s²]", 0.001, 1000},
    {3, "Zentimeter/Sekunde² [cm/s²]", "Centimeters/Second² [cm/s²]", 0.01, 100},
    {4, "Kilometer/Sekunde² [km/s²]", "Kilometers/Second² [km/s²]", 1000, 0.001},
    {5, "Fuß/Sekunde² [ft/s²]", "Feet/Second² [ft/s²]", 0.3048, 3.2808},
    {6, "Inch/Sekunde² [in/s²]", "Inches/Second² [in/s²]", 0.0254, 39.3701},
    {7, "Yard/Sekunde² [yd/s²]", "Yards/Second² [yd/s²]", 0.9144, 1.093613},
    {8, "Meile/Sekunde² [mile/s²]", "Miles/Second² [mile/s²]", 1609.344, 0.000621},
    {9, "Erdbeschleunigung [g]", "Acceleration of gravity [g]", 9.80665, 0.101972},
    {10, "Galilei [gal]", "Galilei [gal]", 0.01, 100},
};
// Compares each row's number with its position plus one, so a gap, a repeat or a swapped pair
// gives false. The array is taken by reference, which lets the compiler deduce its length N. The
// catalogue depends on this order: buildCatalogue appends the units without their numbers,
// findUnit reads units[unit - 1] and UnitNumber returns the index plus one, so a row out of place
// would answer to another number than its own.
template <std::size_t N>
constexpr bool numberedInOrder(const UnitRow (&rows)[N])
{
  // For kDrehmoment N is 3, so the loop expects 1, 2 and 3 at i = 0, 1 and 2; a last row numbered
  // 4 would be compared with 3 and give false. A row dropped from the end passes, because the
  // length is not compared with anything. A stored favourite with that number would then no longer
  // find its unit.
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].number != static_cast<int>(i) + 1) return false;
  return true;
}

// The tables are named here by hand, so a new one is checked only once it is added. The check
// covers the numbers, not their meaning: swapping Fuß and Inch in kDistanz and renumbering them
// still compiles, yet a stored favourite "2;3;4", now Fuß to Inch, would then read as Inch to Fuß.
// New units therefore go at the end of a table with the next free number.
static_assert(numberedInOrder(kDistanz) && numberedInOrder(kDrehmoment) && numberedInOrder(kDruck) &&
                  numberedInOrder(kEnergie) && numberedInOrder(kFlaeche) && numberedInOrder(kTemperatur) &&
                  numberedInOrder(kVolumen) && numberedInOrder(kVolumenstrom) && numberedInOrder(kZeit) &&
                  numberedInOrder(kGeschwindigkeit) && numberedInOrder(kKraft) && numberedInOrder(kLeistung) &&
                  numberedInOrder(kMasse) && numberedInOrder(kBitsNBytes) && numberedInOrder(kBeschleunigung),
              "unit numbers are stored in settings files and must follow the row order");

// Demands the numbers 1 to 17 in kCategories without a gap, a repeat or an extra row. CategoryName
// depends on both order and length: it reads position category - 1, so a misplaced row would show
// another category's name, and it accepts numbers up to kCategoryCount, so a shorter table would
// be read past its end. Categories 1 and 16 need their rows too, although they have no units.
constexpr bool categoriesInOrder()
{
  int expected = 1;
  // expected moves on after each comparison: the first row is compared with 1 and leaves 2, the
  // second with 2 and leaves 3. With row 16 left out, 17 would meet 16 and the walk would end with
  // false.
  for (const CategoryRow& row : kCategories)
    if (row.number != expected++) return false;
  // After the seventeenth row expected is 18, which is kCategoryCount + 1. The loop alone cannot
  // notice rows missing at the end: without row 17 it would finish with expected at 17, and only
  // this comparison gives false. An extra row numbered 18 leaves 19 and fails as well.
  return expected == kCategoryCount + 1;
}
// A new category needs a row at the end of kCategories, a larger kCategoryCount, a case in
// UnitRows and an entry in kRealCategories. This check ties only the first two together; the
// others have to be kept in step by hand.
static_assert(categoriesInOrder(), "category numbers are stored in settings files");

}  // namespace

// The span views kCategories itself, without a copy, and stays valid for the whole run because the
// array has static storage duration. CategoryName picks a row by position, while CategoryNumber
// walks the rows and returns the first whose name in the chosen language is equal, so two
// categories must not share a name within one language.
std::span<const CategoryRow> CategoryRows()
{
  return kCategories;
}

// The tables are arrays of different lengths and so of different types; the span gives them one
// return type and carries the length, 15 rows for category 2 and 3 for category 3. Nothing at
// compile time checks that a case returns the table of its own category: two tables swapped here
// would still pass the assertions, and stored numbers would then lead to units of the wrong kind.
std::span<const UnitRow> UnitRows(int category)
{
  switch (category) {
    // The two factors of a conversion meet in the base unit. For 2 feet in inches, 2 * 304.8 gives
    // 609.6 millimetres, and 609.6 * 0.0393700787401575 gives 24 after rounding. Both rows must
    // come from the same category, as the next table counts in another base unit.
    case 2:
      return kDistanz;
    case 3:
      return kDrehmoment;
    case 4:
      return kDruck;
    // "Foot Pound [ft lbf]" and "Kilopond Meter [kp m]" stand in kDrehmoment under the same German
    // names but with other factors: Foot Pound has 1.356 here and 1.355932203 there. A unit name
    // alone therefore does not tell which row is meant, and lookups take the category as well.
    case 5:
      return kEnergie;
    case 6:
      return kFlaeche;
    // The factors of this table have to stay above 0 although no temperature is multiplied by
    // them. In UnitConversion.cpp, read stops with Unchanged when a factor is not above 0, before
    // convertValue gets to ConvertTemperature.
    case 7:
      return kTemperatur;
    case 8:
      return kVolumen;
    case 9:
      return kVolumenstrom;
    case 10:
      return kZeit;
    case 11:
      return kGeschwindigkeit;
    case 12:
      return kKraft;
    case 13:
      return kLeistung;
    case 14:
      return kMasse;
    case 15:
      return kBitsNBytes;
    // The cases jump from 15 to 17 because 16 is the favourites category, whose entries name units
    // of other categories. It has no table of its own, and IsRealCategory excludes it too.
    case 17:
      return kBeschleunigung;
    default:
      // 1, 16 and numbers outside 1 to 17 get an empty span, not an error. buildCatalogue relies
      // on this: it runs through 1 to 17 without skipping, and for 1 and 16 its inner loop has no
      // rows, so their unit lists stay empty. A real category without a case would end up just as
      // empty, with no message.
      return {};
  }
}

// A row of these lists carries a category, a German name and the translated name. translatedName
// searches from the start for the row where the first two match, so the order of rows matters only
// if two share that key; the first one then wins. When a German name changes in the tables above,
// it has to change in these lists as well, or the unit shows its German name in languages 3 to 6.
std::span<const TranslatedName> TranslatedUnitNames(int language)
{
  switch (language) {
    case 3:
      return SpanishUnitNames();
    case 4:
      return ItalianUnitNames();
    case 5:
      return FrenchUnitNames();
    case 6:
      return DutchUnitNames();
    // Languages 1 and 2 end here as well, since German and English are columns of the unit rows;
    // buildCatalogue takes them from there and starts its language loop at 3. With an empty span
    // the search in translatedName finds nothing and returns the German name.
    default:
      return {};
  }
}

}  // namespace fenwold::catalogue
