/*
 * Checks how a result sheet is written out: one example sheet is rendered as tab-separated text
 * and as HTML, and the two forms are compared with expected content. Plain text is compared as a
 * whole, HTML by the parts it must or must not contain. The remaining tests cover the helpers for
 * escaping, the time stamp and the file name, which need no sheet.
 */
#include <gtest/gtest.h>

#include <string>

#include "sheet/Sheet.h"

using namespace fenwold::sheet;

namespace {

// A sheet with every kind of row: invalid inputs with and without a hint, a heading, a result with a
// picture, a plain statement, and texts that HTML and the tab-separated form
// must both keep intact.
Sheet Example()
{
  Sheet sheet;
  sheet.program = "Fenwold Calculator 3.1";
  sheet.stamp = "14.12.2026 19:40";
  sheet.title = "Evakuierungszeit (für Pumpen)";
  sheet.invalidMark = "ungültig";
  sheet.disclaimer = "Verwendung auf eigene Gefahr!";
  // After the unit, FieldRow takes the invalid flag, the picture name and the hint, which is why
  // the second input passes {} to skip the picture. The last section has no title but still holds
  // a row.
  sheet.sections = {
      {"EINGABEBEREICH",
       {FieldRow(RowKind::Input, "Saugvermögen Vakuumerzeuger:", "100", "m³/h"),
        FieldRow(RowKind::Input, "Volumen <A & B>:", "0", "l", true, {}, "Werte > 0"),
        FieldRow(RowKind::Input, "Tab\there", "1", "", true)}},
      {"ERGEBNISBEREICH",
       {HeadingRow("Lastfall I: (Horizontal)"),
        FieldRow(RowKind::Result, "Haltekraft:", "6,9983", "Sek.", false, "load_case1")}},
      {"", {TextRow("Einheitensystem:", "metrisch")}},
  };
  return sheet;
}

TEST(Sheet, PlainTextIsOneTabSeparatedLinePerRow)
{
  // The tab inside "Tab here" becomes a space, since it would otherwise open another column. An
  // empty unit keeps its tab, so the mark of an invalid input stays in the fourth column. A
  // section without a title writes no title line, and the name of a picture does not appear.
  EXPECT_EQ(PlainText(Example()),
            "Fenwold Calculator 3.1\t14.12.2026 19:40\n"
            "Evakuierungszeit (für Pumpen)\n"
            "\n"
            "EINGABEBEREICH\n"
            "Saugvermögen Vakuumerzeuger:\t100\tm³/h\n"
            "Volumen <A & B>:\t0\tl\tungültig (Werte > 0)\n"
            "Tab here\t1\t\tungültig\n"
            "\n"
            "ERGEBNISBEREICH\n"
            "Lastfall I: (Horizontal)\n"
            "Haltekraft:\t6,9983\tSek.\n"
            "\n"
            "Einheitensystem:\tmetrisch\t\n"
            "\n"
            "Verwendung auf eigene Gefahr!\n");
}

// Text that already looks like an entity is escaped again, so "&amp;" becomes "&amp;amp;" and a
// reader sees exactly what was entered. An ampersand must not be replaced after the other
// characters, or the entities just written would be damaged. Characters outside ASCII stay as they
// are.
TEST(Sheet, EscapeHtmlWritesTheFiveSpecialCharactersAsEntities)
{
  EXPECT_EQ(EscapeHtml("a<b & \"c\" > 'd'"), "a&lt;b &amp; &quot;c&quot; &gt; &#39;d&#39;");
  EXPECT_EQ(EscapeHtml("m³/h Ø µ"), "m³/h Ø µ");
  EXPECT_EQ(EscapeHtml("&amp;"), "&amp;amp;");
}

TEST(Sheet, HtmlHoldsEveryRowEscapedAndMarksInvalidInputs)
{
  // The parts are searched one at a time, so their order in the page is not checked.
  const std::string html = Html(Example());
  for (const char* part :
       {"<meta charset=\"utf-8\">", "<h2>Evakuierungszeit (für Pumpen)</h2>",
        "<th colspan=\"4\" align=\"left\">EINGABEBEREICH</th>", "<td>m³/h</td>", "<td>Volumen &lt;A &amp; B&gt;:</td>",
        "<td align=\"right\" style=\"background-color:#ff6600\">0</td><td>l</td><td>ungültig (Werte &gt; 0)</td>",
        "<td>Tab\there</td><td align=\"right\" style=\"background-color:#ff6600\">1</td><td></td><td>ungültig</td>",
        "<i>Lastfall I: (Horizontal)</i>", ">6,9983</td>", "<td align=\"left\">metrisch</td>",
        "<small>Verwendung auf eigene Gefahr!</small>"})
    EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
  // The label "Volumen <A & B>:" is the only source of "<A", so finding it would mean a label was
  // written unescaped.
  EXPECT_EQ(html.find("<A"), std::string::npos);
  // Without a source the picture is left out.
  EXPECT_EQ(html.find("<img"), std::string::npos);
}

TEST(Sheet, HtmlTakesThePictureFromItsSource)
{
  // The source maps a picture name to the text of the src attribute, and an empty answer stands
  // for no picture. The data here is only passed through, so it need not be a real image.
  const std::string html = Html(Example(), [](std::string_view name) {
    return name == "load_case1" ? std::string("data:image/png;base64,AAA=") : std::string();
  });
  EXPECT_NE(html.find("<img src=\"data:image/png;base64,AAA=\" alt=\"\">"), std::string::npos) << html;
}

TEST(Sheet, StampFollowsTheLanguage)
{
  // The fields are year, month, day, hour and minute. Day 4 and month 3 differ, so swapping them
  // would show, and the single digits check the padding with zeros. Every language writes the day
  // first, English included.
  const Stamp stamp{2026, 3, 4, 9, 5};
  const struct {
    int language;
    const char* text;
  } cases[] = {{1, "04.03.2026 09:05"}, {2, "04/03/2026 09:05"}, {3, "04/03/2026 09:05"},
               {4, "04/03/2026 09:05"}, {5, "04/03/2026 09:05"}, {6, "04-03-2026 09:05"}};
  for (const auto& c : cases) EXPECT_EQ(StampText(stamp, c.language), c.text) << c.language;
}

// Each forbidden character, the tab included, becomes a space, and runs of spaces shrink to one: "
// / -" ends as " -". Blanks and dots at the end are cut, so "  Ende...  " gives "Ende". An empty
// title leaves the date alone, without a leading space. The time is not part of the name.
TEST(Sheet, FileNameKeepsTheTitleWithoutCharactersFileNamesMayNotHold)
{
  const Stamp stamp{2026, 12, 14, 19, 40};
  const struct {
    const char* title;
    const char* name;
  } cases[] = {
      {"Evakuierungszeit (für Pumpen)", "Evakuierungszeit (für Pumpen) 2026-12-14.pdf"},
      {"Saugerdurchmesser / -fläche", "Saugerdurchmesser -fläche 2026-12-14.pdf"},
      {"Zuigerdiameter/-oppervlak", "Zuigerdiameter -oppervlak 2026-12-14.pdf"},
      {"Tubo dell´aria compressa", "Tubo dell´aria compressa 2026-12-14.pdf"},
      {"a:b*c?d\"e<f>g|h\\i\tj", "a b c d e f g h i j 2026-12-14.pdf"},
      {"  Ende...  ", "Ende 2026-12-14.pdf"},
      {"", "2026-12-14.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileName(c.title, stamp), c.name) << c.title;
}

}  // namespace
