/*
 * Turns a message id, a language number and arguments into the text the user reads. The texts sit
 * in one compile-time table, indexed by the id and then by the language, and static_asserts stop
 * the build when a row is missing, misplaced or incomplete, so the lookup needs no search. Both
 * Text overloads end in Fill, which copies the chosen pattern and puts the arguments in place of
 * {1} to {9}. UsageError keeps the id and arguments rather than just a finished sentence, so that
 * In can word the same error again in another language.
 */
#include "Messages.h"

#include <array>

#include "Utf8.h"

namespace fenwold::cli {

namespace {

// Language numbers count from 1 in the order of MessageRow::text, so the column is the number less
// one: English is 2 and stands in column 1. It is also the language of UsageError::what(), the
// fallback for a number outside 1 to 6, and the text whose placeholders the other languages are
// measured against. Moving the columns means changing this number with them.
constexpr int kEnglish = 2;

// One message in all its languages. The views point at string literals, which last as long as the
// program, so a row owns nothing and can be built and checked at compile time.
struct MessageRow {
  // Repeats the row's own position in the table. The lookup never reads it; InOrder compares it
  // with the index, which is how a row put in the wrong place is found at compile time.
  Msg id;
  // A row with too few texts is still a valid initializer, the rest being empty views, while too
  // many are refused by the array. A comma left out between two texts joins the neighbouring
  // literals into one, which also leaves the last view empty. Complete finds both cases. The long
  // usage texts rely on that same joining: their lines have no commas between them, and a comma
  // marks the step to the next language.
  std::array<std::string_view, 6> text;  // de, en, es, it, fr, nl
};

// Names the user types (calculations, inputs, options, FILE, NAME=VALUE)
// stay as they are in every language.
constexpr MessageRow kMessages[] = {
    {Msg::DidYouMean,
     {" (meinten Sie '{1}'?)", " (did you mean '{1}'?)", " (¿quiso decir '{1}'?)", " (forse intendeva '{1}'?)",
      " (vouliez-vous dire '{1}' ?)", " (bedoelde u '{1}'?)"}},
    {Msg::UnknownCommand,
     {"unbekannter Befehl '{1}'", "unknown command '{1}'", "orden desconocida '{1}'", "comando sconosciuto '{1}'",
      "commande inconnue '{1}'", "onbekende opdracht '{1}'"}},
    {Msg::UnknownCalculation,
     {"unbekannte Berechnung '{1}'", "unknown calculation '{1}'", "cálculo desconocido '{1}'",
      "calcolo sconosciuto '{1}'", "calcul inconnu '{1}'", "onbekende berekening '{1}'"}},
    {Msg::UnknownOption,
     {"unbekannte Option '{1}'", "unknown option '{1}'", "opción desconocida '{1}'", "opzione sconosciuta '{1}'",
      "option inconnue '{1}'", "onbekende optie '{1}'"}},
    {Msg::NotAnOptionOf,
     {"{1} ist keine Option von {2}", "{1} is not an option of {2}", "{1} no es una opción de {2}",
      "{1} non è un'opzione di {2}", "{1} n'est pas une option de {2}", "{1} is geen optie van {2}"}},
    {Msg::BatchWritesCsv,
     {"batch schreibt CSV, eine Zeile je Zeile der Datei; --json gilt für einzelne Aufrufe",
      "batch writes CSV, a row for each row of its file; --json is for single runs",
      "batch escribe CSV, una fila por cada fila del archivo; --json es para cálculos sueltos",
      "batch scrive CSV, una riga per ogni riga del file; --json vale per i singoli calcoli",
      "batch écrit du CSV, une ligne par ligne du fichier ; --json vaut pour les calculs isolés",
      "batch schrijft CSV, een regel per regel van het bestand; --json geldt voor losse berekeningen"}},
    {Msg::UnexpectedArgument,
     {"unerwartetes Argument '{1}'", "unexpected argument '{1}'", "argumento inesperado '{1}'",
      "argomento inatteso '{1}'", "argument inattendu '{1}'", "onverwacht argument '{1}'"}},
    {Msg::OptionNeedsValue,
     {"{1} erwartet einen Wert", "{1} needs a value", "{1} necesita un valor", "{1} richiede un valore",
      "{1} attend une valeur", "{1} verwacht een waarde"}},
    {Msg::OptionTwice,
     {"{1} ist doppelt angegeben", "{1} is given twice", "{1} se ha indicado dos veces", "{1} è indicato due volte",
      "{1} est donné deux fois", "{1} is twee keer opgegeven"}},
    {Msg::FlagTakesNoValue,
     {"{1} erwartet keinen Wert, nicht '{2}'", "{1} takes no value, not '{2}'", "{1} no admite ningún valor; no '{2}'",
      "{1} non accetta valori; non '{2}'", "{1} n'accepte pas de valeur, et non '{2}'",
      "{1} verwacht geen waarde, niet '{2}'"}},
    {Msg::BadDecimals,
     {"--decimals erwartet eine ganze Zahl von 0 bis 9, nicht '{1}'",
      "--decimals takes a whole number from 0 to 9, not '{1}'", "--decimals espera un número entero de 0 a 9, no '{1}'",
      "--decimals richiede un numero intero da 0 a 9, non '{1}'",
      "--decimals attend un nombre entier de 0 à 9, et non '{1}'",
      "--decimals verwacht een geheel getal van 0 tot en met 9, niet '{1}'"}},
    {Msg::BadChoice,
     {"{1} erwartet einen der Werte {2}, nicht '{3}'", "{1} takes one of {2}, not '{3}'",
      "{1} admite uno de estos valores: {2}; no '{3}'", "{1} accetta uno di questi valori: {2}; non '{3}'",
      "{1} accepte l'une de ces valeurs : {2} ; et non '{3}'", "{1} verwacht een van deze waarden: {2}; niet '{3}'"}},
    {Msg::ExpectedAssignment,
     {"erwartet wird NAME=VALUE, nicht '{1}'", "expected NAME=VALUE, got '{1}'", "se esperaba NAME=VALUE, no '{1}'",
      "atteso NAME=VALUE, non '{1}'", "NAME=VALUE attendu, et non '{1}'", "NAME=VALUE verwacht, niet '{1}'"}},
    {Msg::InputGivenTwice,
     {"Eingabe '{1}' ist doppelt angegeben", "input '{1}' given twice", "la entrada '{1}' se ha indicado dos veces",
      "il dato '{1}' è indicato due volte", "l'entrée '{1}' est donnée deux fois",
      "invoer '{1}' is twee keer opgegeven"}},
    {Msg::UnknownInput,
     {"unbekannte Eingabe '{1}' für {2}", "unknown input '{1}' for {2}", "entrada desconocida '{1}' para {2}",
      "dato sconosciuto '{1}' per {2}", "entrée inconnue '{1}' pour {2}", "onbekende invoer '{1}' voor {2}"}},
    {Msg::TakesNoUnit,
     {"{1} hat keine Einheit, angegeben war '{2}'", "{1} takes no unit, got '{2}'",
      "{1} no lleva unidad; se indicó '{2}'", "{1} non ha unità di misura; è stato indicato '{2}'",
      "{1} s'écrit sans unité ; '{2}' a été donné", "{1} heeft geen eenheid; opgegeven was '{2}'"}},
    {Msg::UnknownUnitFor,
     {"unbekannte Einheit '{1}' für {2}; Einheiten: {3}", "unknown unit '{1}' for {2}; units: {3}",
      "unidad desconocida '{1}' para {2}; unidades: {3}", "unità sconosciuta '{1}' per {2}; unità: {3}",
      "unité inconnue '{1}' pour {2} ; unités : {3}", "onbekende eenheid '{1}' voor {2}; eenheden: {3}"}},
    {Msg::ResultUnitTwice,
     {"die Einheit von '{1}' ist zweimal gewählt: '{2}' und '{3}'",
      "the unit of '{1}' is chosen twice: '{2}' and '{3}'", "la unidad de '{1}' se ha elegido dos veces: '{2}' y '{3}'",
      "l'unità di '{1}' è scelta due volte: '{2}' e '{3}'", "l'unité de '{1}' est choisie deux fois : '{2}' et '{3}'",
      "de eenheid van '{1}' is twee keer gekozen: '{2}' en '{3}'"}},
    {Msg::ResultsShareUnitSystem,
     {"die Ergebnisse von cup-diameter stehen in einem Einheitensystem (mm oder in)",
      "the results of cup-diameter share one unit system (mm or in)",
      "los resultados de cup-diameter comparten un mismo sistema de unidades (mm o in)",
      "i risultati di cup-diameter condividono un unico sistema di unità (mm o in)",
      "les résultats de cup-diameter partagent un même système d'unités (mm ou in)",
      "de resultaten van cup-diameter delen één eenhedenstelsel (mm of in)"}},
    {Msg::UnknownUnit,
     {"unbekannte Einheit '{1}'", "unknown unit '{1}'", "unidad desconocida '{1}'", "unità sconosciuta '{1}'",
      "unité inconnue '{1}'", "onbekende eenheid '{1}'"}},
    {Msg::NotOneCategory,
     {"'{1}' und '{2}' sind keine Einheiten derselben Kategorie", "'{1}' and '{2}' are not units of one category",
      "'{1}' y '{2}' no son unidades de la misma categoría", "'{1}' e '{2}' non sono unità della stessa categoria",
      "'{1}' et '{2}' ne sont pas des unités de la même catégorie",
      "'{1}' en '{2}' zijn geen eenheden van dezelfde categorie"}},
    {Msg::AmbiguousCategory,
     {"die Einheiten gibt es in mehreren Kategorien ({1}); wählen Sie eine mit --category",
      "the units are found in several categories ({1}); choose one with --category",
      "las unidades figuran en varias categorías ({1}); elija una con --category",
      "le unità compaiono in più categorie ({1}); sceglierne una con --category",
      "les unités figurent dans plusieurs catégories ({1}) ; choisissez-en une avec --category",
      "de eenheden komen in meerdere categorieën voor ({1}); kies er een met --category"}},
    {Msg::AmbiguousUnit,
     {"'{1}' bezeichnet mehrere Einheiten: {2}; geben Sie den vollständigen Namen an",
      "'{1}' names several units: {2}; give the whole name",
      "'{1}' designa varias unidades: {2}; indique el nombre completo",
      "'{1}' indica più unità: {2}; indicare il nome completo",
      "'{1}' désigne plusieurs unités : {2} ; indiquez le nom complet",
      "'{1}' duidt meerdere eenheden aan: {2}; geef de volledige naam op"}},
    {Msg::UnknownCategory,
     {"unbekannte Kategorie '{1}'", "unknown category '{1}'", "categoría desconocida '{1}'",
      "categoria sconosciuta '{1}'", "catégorie inconnue '{1}'", "onbekende categorie '{1}'"}},
    {Msg::PressureNoNumber,
     {"der Druck '{1}' ist keine Zahl", "the pressure '{1}' is not a number", "la presión '{1}' no es un número",
      "la pressione '{1}' non è un numero", "la pression '{1}' n'est pas un nombre", "de druk '{1}' is geen getal"}},
    {Msg::CannotRead,
     {"'{1}' kann nicht gelesen werden: {2}", "cannot read '{1}': {2}", "no se puede leer '{1}': {2}",
      "impossibile leggere '{1}': {2}", "impossible de lire '{1}' : {2}", "'{1}' kan niet worden gelezen: {2}"}},
    {Msg::CannotReadMissing,
     {"'{1}' kann nicht gelesen werden: die Datei gibt es nicht", "cannot read '{1}': there is no such file",
      "no se puede leer '{1}': el archivo no existe", "impossibile leggere '{1}': il file non esiste",
      "impossible de lire '{1}' : le fichier n'existe pas", "'{1}' kan niet worden gelezen: het bestand bestaat niet"}},
    {Msg::CannotReadDenied,
     {"'{1}' kann nicht gelesen werden: keine Berechtigung", "cannot read '{1}': permission denied",
      "no se puede leer '{1}': permiso denegado", "impossibile leggere '{1}': permesso negato",
      "impossible de lire '{1}' : permission refusée", "'{1}' kan niet worden gelezen: geen toegang"}},
    {Msg::CannotReadFolder,
     {"'{1}' kann nicht gelesen werden: es ist ein Ordner", "cannot read '{1}': a folder",
      "no se puede leer '{1}': es una carpeta", "impossibile leggere '{1}': è una cartella",
      "impossible de lire '{1}' : c'est un dossier", "'{1}' kan niet worden gelezen: het is een map"}},
    {Msg::CannotWrite,
     {"die Ausgabe kann nicht geschrieben werden: {1}", "cannot write the output: {1}",
      "no se puede escribir la salida: {1}", "impossibile scrivere l'output: {1}",
      "impossible d'écrire la sortie : {1}", "de uitvoer kan niet worden geschreven: {1}"}},
    {Msg::ConvertNeeds,
     {"convert erwartet VALUE FROM TO", "convert needs VALUE FROM TO", "convert necesita VALUE FROM TO",
      "convert richiede VALUE FROM TO", "convert attend VALUE FROM TO", "convert verwacht VALUE FROM TO"}},
    {Msg::BatchNeeds,
     {"batch erwartet CALC (oder convert) und FILE", "batch needs CALC (or convert) and FILE",
      "batch necesita CALC (o convert) y FILE", "batch richiede CALC (o convert) e FILE",
      "batch attend CALC (ou convert) et FILE", "batch verwacht CALC (of convert) en FILE"}},
    {Msg::BatchConvertOnlyFile,
     {"batch convert erwartet nur FILE", "batch convert takes only FILE", "batch convert solo admite FILE",
      "batch convert accetta solo FILE", "batch convert n'accepte que FILE", "batch convert verwacht alleen FILE"}},
    {Msg::NoHeader,
     {"die CSV-Datei hat keine Kopfzeile", "the CSV has no header line", "el CSV no tiene fila de encabezado",
      "il CSV non ha una riga di intestazione", "le CSV n'a pas de ligne d'en-tête",
      "het CSV-bestand heeft geen kopregel"}},
    {Msg::UnknownColumnFor,
     {"unbekannte Spalte '{1}' für {2}", "unknown column '{1}' for {2}", "columna desconocida '{1}' para {2}",
      "colonna sconosciuta '{1}' per {2}", "colonne inconnue '{1}' pour {2}", "onbekende kolom '{1}' voor {2}"}},
    {Msg::UnknownColumn,
     {"unbekannte Spalte '{1}'", "unknown column '{1}'", "columna desconocida '{1}'", "colonna sconosciuta '{1}'",
      "colonne inconnue '{1}'", "onbekende kolom '{1}'"}},
    {Msg::ColumnTwice,
     {"Spalte '{1}' ist doppelt angegeben", "column '{1}' given twice", "la columna '{1}' aparece dos veces",
      "la colonna '{1}' compare due volte", "la colonne '{1}' figure deux fois", "kolom '{1}' komt twee keer voor"}},
    {Msg::MissingColumn,
     {"der CSV-Datei fehlt die Spalte '{1}'", "the CSV has no column '{1}'", "al CSV le falta la columna '{1}'",
      "nel CSV manca la colonna '{1}'", "il manque au CSV la colonne '{1}'", "het CSV-bestand mist de kolom '{1}'"}},
    {Msg::FieldCount,
     {"{1} Felder erwartet, {2} gefunden", "expected {1} fields, found {2}", "se esperaban {1} campos y hay {2}",
      "attesi {1} campi, trovati {2}", "{1} champs attendus, {2} trouvés", "{1} velden verwacht, {2} gevonden"}},
    {Msg::AtLine,
     {"Zeile {1}: {2}", "line {1}: {2}", "línea {1}: {2}", "riga {1}: {2}", "ligne {1} : {2}", "regel {1}: {2}"}},
    {Msg::QuoteNotClosed,
     {"ein Feld in Anführungszeichen wird nicht geschlossen", "a quoted field is not closed",
      "un campo entre comillas no está cerrado", "un campo tra virgolette non è chiuso",
      "un champ entre guillemets n'est pas fermé", "een veld tussen aanhalingstekens wordt niet afgesloten"}},
    {Msg::QuoteInside,
     {"ein Anführungszeichen in einem Feld ohne Anführungszeichen", "a quote inside an unquoted field",
      "unas comillas dentro de un campo sin comillas", "virgolette all'interno di un campo senza virgolette",
      "un guillemet dans un champ sans guillemets", "een aanhalingsteken in een veld zonder aanhalingstekens"}},
    {Msg::TextAfterQuote,
     {"Text nach dem schließenden Anführungszeichen eines Feldes", "text after the closing quote of a field",
      "texto tras las comillas de cierre de un campo", "testo dopo le virgolette di chiusura di un campo",
      "du texte après le guillemet fermant d'un champ", "tekst na het afsluitende aanhalingsteken van een veld"}},
    {Msg::RecordTooLong,
     {"ein Datensatz mit mehr als {1} Byte, in der Ausgabe ausgelassen",
      "a record longer than {1} bytes, left out of the output", "un registro de más de {1} bytes, omitido en la salida",
      "un record più lungo di {1} byte, omesso dall'output",
      "un enregistrement de plus de {1} octets, omis de la sortie",
      "een record langer dan {1} bytes, weggelaten uit de uitvoer"}},
    {Msg::NoValue,
     {"{1}: kein Wert (es wird nicht gerechnet)", "{1}: no value (the calculation does not run)",
      "{1}: sin valor (no se realiza el cálculo)", "{1}: nessun valore (il calcolo non viene eseguito)",
      "{1} : aucune valeur (le calcul n'est pas effectué)", "{1}: geen waarde (er wordt niet gerekend)"}},
    {Msg::NoValueGiven,
     {"{1}: kein Wert", "{1}: no value", "{1}: sin valor", "{1}: nessun valore", "{1} : aucune valeur",
      "{1}: geen waarde"}},
    {Msg::NotANumber,
     {"{1}: '{2}' ist keine Zahl", "{1}: '{2}' is not a number", "{1}: '{2}' no es un número",
      "{1}: '{2}' non è un numero", "{1} : '{2}' n'est pas un nombre", "{1}: '{2}' is geen getal"}},
    {Msg::NotANumberHint,
     {"{1}: '{2}' ist keine Zahl ({3})", "{1}: '{2}' is not a number ({3})", "{1}: '{2}' no es un número ({3})",
      "{1}: '{2}' non è un numero ({3})", "{1} : '{2}' n'est pas un nombre ({3})", "{1}: '{2}' is geen getal ({3})"}},
    {Msg::TooLarge,
     {"{1}: '{2}' ist als Zahl zu groß", "{1}: '{2}' is too large a number", "{1}: '{2}' es un número demasiado grande",
      "{1}: '{2}' è un numero troppo grande", "{1} : '{2}' est un nombre trop grand",
      "{1}: '{2}' is een te groot getal"}},
    {Msg::NoFiniteResult,
     {"{1}: diese Eingaben ergeben kein endliches Ergebnis", "{1}: these inputs give no finite result",
      "{1}: estas entradas no dan un resultado finito", "{1}: questi dati non danno un risultato finito",
      "{1} : ces entrées ne donnent pas de résultat fini", "{1}: deze invoer geeft geen eindig resultaat"}},
    {Msg::NoFiniteConversion,
     {"{1}: '{2}' {3} ergibt in {4} keine endliche Zahl", "{1}: '{2}' {3} gives no finite number in {4}",
      "{1}: '{2}' {3} no da un número finito en {4}", "{1}: '{2}' {3} non dà un numero finito in {4}",
      "{1} : '{2}' {3} ne donne pas de nombre fini en {4}", "{1}: '{2}' {3} geeft geen eindig getal in {4}"}},
    {Msg::InvalidValue,
     {"{1}: ungültiger Wert", "{1}: invalid value", "{1}: valor no válido", "{1}: valore non valido",
      "{1} : valeur non valide", "{1}: ongeldige waarde"}},
    {Msg::InputHint, {"{1}: {2}", "{1}: {2}", "{1}: {2}", "{1}: {2}", "{1} : {2}", "{1}: {2}"}},
    {Msg::Inputs, {"Eingaben:", "inputs:", "entradas:", "dati di ingresso:", "entrées :", "invoer:"}},
    {Msg::Results, {"Ergebnisse:", "results:", "resultados:", "risultati:", "résultats :", "resultaten:"}},
    {Msg::OptionsHeading, {"Optionen:", "options:", "opciones:", "opzioni:", "options :", "opties:"}},
    {Msg::DirectionChoice,
     {"main-to-branches (Vorgabe) oder branches-to-main", "main-to-branches (default) or branches-to-main",
      "main-to-branches (por defecto) o branches-to-main", "main-to-branches (predefinita) o branches-to-main",
      "main-to-branches (par défaut) ou branches-to-main", "main-to-branches (standaard) of branches-to-main"}},
    {Msg::Categories, {"Kategorien:", "categories:", "categorías:", "categorie:", "catégories :", "categorieën:"}},
    {Msg::NoUnit, {"ohne Einheit", "no unit", "sin unidad", "senza unità", "sans unité", "zonder eenheid"}},
    {Msg::UsageHeading, {"Aufruf:", "Usage:", "Uso:", "Uso:", "Utilisation :", "Gebruik:"}},
    {Msg::UsageText,
     {"CALC ist eine der Berechnungen evacuation-time, cup-diameter, suction-force,\n"
      "  suction-capacity, hose-diameter, cup-count, holding-force, hose-distribution,\n"
      "  compressed-air-hose.\n"
      "\n"
      "Optionen:\n"
      "  --decimals N        Nachkommastellen der Ergebnisse, 0 bis 9 (Vorgabe 4)\n"
      "  --decimal-comma     \",\" als Dezimaltrennzeichen schreiben (gelesen werden beide)\n"
      "  --language L        de, en, es, it, fr oder nl (Vorgabe: aus der Spracheinstellung)\n"
      "  --direction D       hose-distribution: main-to-branches (Vorgabe) oder branches-to-main\n"
      "  --pressure BAR      convert: Absolutdruck für Normliter, 0 bis 20 (Vorgabe 1)\n"
      "  --category C        convert: die Kategorie, mit ihrem englischen oder deutschen Namen\n"
      "  --json              als JSON ausgeben\n"
      "\n"
      "Die Einheit folgt direkt auf die Zahl (flow=100l/min, vacuum=-0.6bar); auch\n"
      "ASCII-Schreibweisen wie m3/h, cm3 oder mm2 werden gelesen; ohne Einheit gilt\n"
      "die erste Einheit, die das Fenster anbietet. RESULT=UNIT wählt die Einheit\n"
      "eines Ergebnisses (horizontal=lbf). Bei batch nennt die Kopfzeile der\n"
      "CSV-Datei die Eingaben, die Einheit in eckigen Klammern (flow[l/min]); ein\n"
      "Ergebnis, das dort mit Einheit steht (horizontal[lbf]), erhält diese Einheit.\n"
      "FILE kann - für die Standardeingabe sein.\n"
      "Rückgabewerte: 0 alle Ergebnisse gültig, 1 eine Eingabe ungültig, 2 ein Aufruffehler,\n"
      "3 die Ausgabe konnte nicht geschrieben werden.\n",

      "CALC is one of: evacuation-time, cup-diameter, suction-force, suction-capacity,\n"
      "  hose-diameter, cup-count, holding-force, hose-distribution, compressed-air-hose.\n"
      "\n"
      "Options:\n"
      "  --decimals N        decimals of results, 0 to 9 (default 4)\n"
      "  --decimal-comma     write \",\" as the decimal separator (both are read)\n"
      "  --language L        de, en, es, it, fr or nl (default: from the locale)\n"
      "  --direction D       hose-distribution: main-to-branches (default) or branches-to-main\n"
      "  --pressure BAR      convert: absolute pressure for Normliter, 0 to 20 (default 1)\n"
      "  --category C        convert: the category, by its English or German name\n"
      "  --json              write JSON\n"
      "\n"
      "A unit follows its number directly (flow=100l/min, vacuum=-0.6bar); ASCII\n"
      "spellings such as m3/h, cm3 or mm2 are read too; no unit means the first unit\n"
      "the window lists. RESULT=UNIT chooses a result's unit (horizontal=lbf).\n"
      "In a batch the CSV header names the inputs, a unit in brackets (flow[l/min]);\n"
      "a result named in the header with a unit (horizontal[lbf]) takes that unit.\n"
      "FILE may be - for standard input.\n"
      "Exit codes: 0 all results valid, 1 an input invalid, 2 a usage error,\n"
      "3 the output could not be written.\n",

      "CALC es uno de estos cálculos: evacuation-time, cup-diameter, suction-force,\n"
      "  suction-capacity, hose-diameter, cup-count, holding-force, hose-distribution,\n"
      "  compressed-air-hose.\n"
      "\n"
      "Opciones:\n"
      "  --decimals N        decimales de los resultados, de 0 a 9 (por defecto 4)\n"
      "  --decimal-comma     escribir \",\" como separador decimal (se leen ambos)\n"
      "  --language L        de, en, es, it, fr o nl (por defecto: según la configuración regional)\n"
      "  --direction D       hose-distribution: main-to-branches (por defecto) o branches-to-main\n"
      "  --pressure BAR      convert: presión absoluta para Normliter, de 0 a 20 (por defecto 1)\n"
      "  --category C        convert: la categoría, por su nombre en inglés o en alemán\n"
      "  --json              salida en JSON\n"
      "\n"
      "La unidad va justo detrás del número (flow=100l/min, vacuum=-0.6bar); también\n"
      "se admiten grafías ASCII como m3/h, cm3 o mm2; sin unidad se toma la primera\n"
      "que ofrece la ventana. RESULT=UNIT elige la unidad de un resultado\n"
      "(horizontal=lbf). En batch, la cabecera del CSV nombra las entradas, con la\n"
      "unidad entre corchetes (flow[l/min]); un resultado nombrado allí con unidad\n"
      "(horizontal[lbf]) se da en esa unidad. FILE puede ser - para la entrada estándar.\n"
      "Códigos de salida: 0 todos los resultados válidos, 1 alguna entrada no válida,\n"
      "2 error de uso, 3 no se pudo escribir la salida.\n",

      "CALC è uno dei calcoli: evacuation-time, cup-diameter, suction-force,\n"
      "  suction-capacity, hose-diameter, cup-count, holding-force, hose-distribution,\n"
      "  compressed-air-hose.\n"
      "\n"
      "Opzioni:\n"
      "  --decimals N        decimali dei risultati, da 0 a 9 (predefinito 4)\n"
      "  --decimal-comma     scrive \",\" come separatore decimale (vengono letti entrambi)\n"
      "  --language L        de, en, es, it, fr o nl (predefinita: dalle impostazioni locali)\n"
      "  --direction D       hose-distribution: main-to-branches (predefinita) o branches-to-main\n"
      "  --pressure BAR      convert: pressione assoluta per Normliter, da 0 a 20 (predefinita 1)\n"
      "  --category C        convert: la categoria, con il nome inglese o tedesco\n"
      "  --json              output in formato JSON\n"
      "\n"
      "L'unità segue direttamente il numero (flow=100l/min, vacuum=-0.6bar); sono\n"
      "accettate anche grafie ASCII come m3/h, cm3 o mm2; senza unità vale la prima\n"
      "unità offerta dalla finestra. RESULT=UNIT sceglie l'unità di un risultato\n"
      "(horizontal=lbf). In batch l'intestazione del CSV indica i dati di ingresso,\n"
      "con l'unità tra parentesi quadre (flow[l/min]); un risultato indicato lì con\n"
      "un'unità (horizontal[lbf]) viene espresso in quell'unità.\n"
      "FILE può essere - per lo standard input.\n"
      "Codici di uscita: 0 tutti i risultati validi, 1 un dato non valido, 2 errore di utilizzo,\n"
      "3 impossibile scrivere l'output.\n",

      "CALC est l'un des calculs : evacuation-time, cup-diameter, suction-force,\n"
      "  suction-capacity, hose-diameter, cup-count, holding-force, hose-distribution,\n"
      "  compressed-air-hose.\n"
      "\n"
      "Options :\n"
      "  --decimals N        décimales des résultats, de 0 à 9 (par défaut 4)\n"
      "  --decimal-comma     écrire « , » comme séparateur décimal (les deux sont lus)\n"
      "  --language L        de, en, es, it, fr ou nl (par défaut : selon les paramètres régionaux)\n"
      "  --direction D       hose-distribution : main-to-branches (par défaut) ou branches-to-main\n"
      "  --pressure BAR      convert : pression absolue pour les Normliter, de 0 à 20 (par défaut 1)\n"
      "  --category C        convert : la catégorie, par son nom anglais ou allemand\n"
      "  --json              sortie au format JSON\n"
      "\n"
      "L'unité suit directement le nombre (flow=100l/min, vacuum=-0.6bar) ; les\n"
      "graphies ASCII comme m3/h, cm3 ou mm2 sont aussi acceptées ; sans unité, la\n"
      "première unité proposée par la fenêtre s'applique. RESULT=UNIT choisit l'unité\n"
      "d'un résultat (horizontal=lbf). En batch, l'en-tête du CSV nomme les entrées,\n"
      "avec l'unité entre crochets (flow[l/min]) ; un résultat nommé dans l'en-tête\n"
      "avec une unité (horizontal[lbf]) est donné dans cette unité.\n"
      "FILE peut valoir - pour l'entrée standard.\n"
      "Codes de sortie : 0 tous les résultats valides, 1 une entrée non valide, 2 erreur d'utilisation,\n"
      "3 la sortie n'a pas pu être écrite.\n",

      "CALC is een van de berekeningen: evacuation-time, cup-diameter, suction-force,\n"
      "  suction-capacity, hose-diameter, cup-count, holding-force, hose-distribution,\n"
      "  compressed-air-hose.\n"
      "\n"
      "Opties:\n"
      "  --decimals N        decimalen van de resultaten, 0 tot en met 9 (standaard 4)\n"
      "  --decimal-comma     \",\" als decimaalteken schrijven (beide worden gelezen)\n"
      "  --language L        de, en, es, it, fr of nl (standaard: uit de landinstelling)\n"
      "  --direction D       hose-distribution: main-to-branches (standaard) of branches-to-main\n"
      "  --pressure BAR      convert: absolute druk voor Normliter, 0 tot en met 20 (standaard 1)\n"
      "  --category C        convert: de categorie, met de Engelse of Duitse naam\n"
      "  --json              uitvoer als JSON\n"
      "\n"
      "De eenheid volgt direct op het getal (flow=100l/min, vacuum=-0.6bar); ook\n"
      "ASCII-schrijfwijzen als m3/h, cm3 of mm2 worden gelezen; zonder eenheid geldt\n"
      "de eerste eenheid die het venster aanbiedt. RESULT=UNIT kiest de eenheid van\n"
      "een resultaat (horizontal=lbf). Bij batch noemt de kopregel van het CSV-bestand\n"
      "de invoer, met de eenheid tussen vierkante haken (flow[l/min]); een resultaat\n"
      "dat daar met een eenheid staat (horizontal[lbf]), krijgt die eenheid.\n"
      "FILE mag - zijn voor standaardinvoer.\n"
      "Afsluitcodes: 0 alle resultaten geldig, 1 een invoer ongeldig, 2 een fout in de aanroep,\n"
      "3 de uitvoer kon niet worden geschreven.\n"}},
};

// The array takes its length from its rows, so a Msg added without a row, or a row without a Msg,
// shows here first. Count has to stay behind the last message, since its value is taken as the
// number of messages.
static_assert(std::size(kMessages) == static_cast<std::size_t>(Msg::Count), "one row per message");
// Whether row i belongs to message i for every i. With two rows swapped the counts still agree,
// yet each message would show the other's text; with a row entered twice, the second copy carries
// an id that no longer equals its index. Either makes this false.
constexpr bool InOrder()
{
  // The index is cast to Msg for the comparison, which relies on the enumerators counting up from
  // 0 without gaps; one given a number out of sequence would break the match from its place on.
  for (std::size_t i = 0; i < std::size(kMessages); ++i)
    if (kMessages[i].id != static_cast<Msg>(i)) return false;
  return true;
}
// With this and the count above, kMessages[id] is the row of id for every id below Count. Fill
// indexes on the strength of it and makes no check of its own, so neither assertion can go without
// giving Fill a search.
static_assert(InOrder(), "the rows stand in the order of Msg");

// The placeholders a text holds, one bit each.
constexpr unsigned Placeholders(std::string_view text)
{
  // The digit is the bit number: {1} sets bit 1 and {4} sets bit 4, so a text with {1} and {2}
  // gives 2 + 4 = 6. Bit 0 stays clear, as {0} is no placeholder. A set of bits forgets order and
  // repetition, which lets a translation place its arguments where its grammar wants them.
  unsigned bits = 0;
  // A placeholder takes three characters, so i stops where two more still follow. Written as i + 2
  // < size, the test also holds for texts of fewer than two characters, where size - 2 would wrap
  // around to a huge unsigned number.
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}')
      bits |= 1u << (text[i + 1] - '0');
  return bits;
}
// Whether each of the six texts of each row is present and uses the same placeholders as the
// English one. For FieldCount all six must give 2 + 4 = 6; a translation with only {1} would give
// 2 and stop the build, where at run time it would have silently lost the number of fields found.
// The wording is not compared, and neither are the arguments that callers pass.
constexpr bool Complete()
{
  // The English text is compared with itself as well, which is trivially equal, so for that column
  // only the test for an empty text counts.
  for (const MessageRow& row : kMessages)
    for (std::string_view text : row.text)
      if (text.empty() || Placeholders(text) != Placeholders(row.text[kEnglish - 1])) return false;
  return true;
}
// A new message therefore needs all its translations before the program builds. Even InputHint,
// which is nothing but two placeholders and punctuation, has six entries: French puts a space
// before the colon.
static_assert(Complete(), "every language words every message, with the English text's placeholders");

// Copies the pattern and replaces the placeholders in a single pass. Args is the initializer_list
// or the vector that a Text overload received; both offer size() and begin(), while an
// initializer_list has no operator[], hence the iterator arithmetic below. Only the pattern is
// scanned, never the text already written, so an argument that itself contains {2} stays plain
// text and is not filled in again.
template <typename Args>
std::string Fill(Msg id, int language, const Args& args)
{
  // Any other number, 0 and negatives included, reads as English. Without this, 0 would turn into
  // a huge index once language - 1 is cast to an unsigned type on the next line.
  if (language < 1 || language > 6) language = kEnglish;
  // The id must name a real message. Msg::Count has no row, and CsvReader::error() returns it
  // until a record has first failed, so that value may be worded only after Next has returned Bad.
  // Language 5 reads column 4, the French text.
  const std::string_view pattern = kMessages[static_cast<std::size_t>(id)].text[static_cast<std::size_t>(language - 1)];
  std::string text;
  // Room for the pattern and a little argument text, which saves growing the string step by step;
  // longer arguments still fit, since appending enlarges it.
  text.reserve(pattern.size() + 32);
  // Works byte by byte. That leaves UTF-8 in the pattern intact, because the bytes of a multi-byte
  // character are all 0x80 or above and so are never mistaken for a brace, digit or quote.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The same shape that Placeholders counts; the two have to agree, or the compile-time check
    // would pass texts that are filled differently here. Whatever does not match, such as a lone
    // brace or {0}, falls through and is copied as it stands.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '}') {
      // Subtracting '1' rather than '0' turns the placeholder number into an index: {1} is
      // argument 0.
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A placeholder without an argument is dropped and leaves a gap. RecordTooLong worded
      // without its number would lack the limit before "bytes"; CsvReader hands over just the Msg,
      // so whoever words it has to add that number. Arguments beyond those the pattern uses are
      // ignored.
      if (n < args.size()) {
        // Built explicitly, so that one line serves both a std::string and a std::string_view
        // element. The view borrows from args, which outlives this call, and its bytes are copied
        // into the text before the function returns.
        const std::string_view arg(*(args.begin() + static_cast<std::ptrdiff_t>(n)));
        // A text the user typed stands in quotes: it is repeated cut to a
        // readable length. Every text is written as well-formed UTF-8.
        const bool quoted = i > 0 && pattern[i - 1] == '\'' && i + 3 < pattern.size() && pattern[i + 3] == '\'';
        // In "unknown command '{1}'" the brace is at index 17, with a quote at 16 and another at
        // 20, so the argument goes through Echo. In "{1} needs a value" i is 0 and nothing stands
        // before it, so the option name goes in uncut. The quotes in the table thus decide how an
        // argument is treated: a translation that drops one of them also drops the shortening, and
        // Complete does not notice.
        if (quoted)
          text += Echo(arg);
        else if (IsUtf8(arg))
          text += arg;
        else
          text += ValidUtf8(arg);
      }
      // Moves to the closing brace, and the loop's own ++i steps past it. With the opening brace
      // at 17 this gives 19, then 20, the closing quote, which is copied as ordinary text. It
      // happens with or without an argument, so an unfilled placeholder never shows.
      i += 2;
      continue;
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace

// For arguments written out at the call, as in {suggestion}. The views need to hold only during
// the call, since the result is a string of its own, so temporaries in the braces are fine.
std::string Text(Msg id, int language, std::initializer_list<std::string_view> args)
{
  return Fill(id, language, args);
}

// For arguments kept as strings, as UsageError keeps them, where a stored view could outlive the
// text it points at. A call with a braced list goes to the overload above even when its elements
// are std::string, because C++ prefers an initializer_list parameter there.
std::string Text(Msg id, int language, const std::vector<std::string>& args)
{
  return Fill(id, language, args);
}

// The base class is initialized before any member, so the English what() text is built from args
// and suggestion while they are still whole; the moves into args_ and suggestion_ come after it. A
// suggestion adds a second message, DidYouMean, behind the first, and an empty one adds nothing:
// UnknownCommand with convrt and the suggestion convert gives "unknown command 'convrt' (did you
// mean 'convert'?)". The DidYouMean pattern begins with its own space, so none is added here.
UsageError::UsageError(Msg id, std::vector<std::string> args, std::string suggestion)
    : std::runtime_error(Text(id, kEnglish, args) +
                         (suggestion.empty() ? std::string() : Text(Msg::DidYouMean, kEnglish, {suggestion}))),
      id_(id),
      args_(std::move(args)),
      suggestion_(std::move(suggestion))
{
}

// Words the error afresh from the stored id and arguments, since what() is fixed in English. For
// language 1 the example above becomes "unbekannter Befehl 'convrt' (meinten Sie 'convert'?)"; a
// number outside 1 to 6 gives the English text again, by way of Fill.
std::string UsageError::In(int language) const
{
  // Puts the two parts together just as the constructor does; a change to one belongs in the other
  // too, or In(2) and what() would no longer match. Both parts take the same language, so a
  // sentence is never half translated.
  return Text(id_, language, args_) +
         (suggestion_.empty() ? std::string() : Text(Msg::DidYouMean, language, {suggestion_}));
}

}  // namespace fenwold::cli
