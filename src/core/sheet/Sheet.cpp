/*
 * Builds the rows of a calculation sheet and renders a finished sheet as tab-separated text or as
 * an HTML table. Rows come out of FieldRow; PlainText and Html then walk the sections in order and
 * ask InvalidNote for the remark beside an invalid input. Texts stay raw in the sheet and are
 * cleaned only on output, by Cell for the tabbed form and by EscapeHtml for HTML. StampText and
 * FileName format a moment separately; the renderers print the stamp text the sheet already holds.
 */
#include "sheet/Sheet.h"

#include <cstdio>
#include <utility>

namespace fenwold::sheet {
namespace {

std::string TwoDigits(int n)
{
  // Sixteen bytes hold any 32-bit int with its sign and terminator, so a value outside two digits
  // is written in full, not cut.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

std::string FourDigits(int n)
{
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d", n);
  return buffer;
}

// A cell of the tab-separated form: a tab or a line break inside it would
// split the table, so each becomes a space.
std::string Cell(std::string_view text)
{
  std::string cell(text);
  for (char& c : cell)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return cell;
}

// Takes an unsigned char so that the bytes of a UTF-8 letter, all 0x80 or more, don't count as
// negative and fall under the control-character test.
bool ForbiddenInFileName(unsigned char c)
{
  return c < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
         c == '|';
}

}  // namespace

Row HeadingRow(std::string label)
{
  return FieldRow(RowKind::Heading, std::move(label), {}, {});
}

Row TextRow(std::string label, std::string text)
{
  return FieldRow(RowKind::Text, std::move(label), std::move(text), {});
}

Row FieldRow(RowKind kind, std::string label, std::string text, std::string unit, bool invalid, std::string picture,
             std::string hint)
{
  Row row;
  row.kind = kind;
  row.label = std::move(label);
  row.text = std::move(text);
  row.unit = std::move(unit);
  row.invalid = invalid;
  row.picture = std::move(picture);
  row.hint = std::move(hint);
  return row;
}

// The note is returned unescaped; each renderer must pass it through its own cleaning, as the hint
// may hold characters such as ">".
std::string InvalidNote(const Sheet& sheet, const Row& row)
{
  if (!row.invalid) return {};
  return row.hint.empty() ? sheet.invalidMark : sheet.invalidMark + " (" + row.hint + ")";
}

std::string StampText(const Stamp& stamp, int language)
{
  // German writes dots, Dutch hyphens, the others slashes; all put the day first.
  const char* separator = language == 1 ? "." : language == 6 ? "-" : "/";
  return TwoDigits(stamp.day) + separator + TwoDigits(stamp.month) + separator + FourDigits(stamp.year) + " " +
         TwoDigits(stamp.hour) + ":" + TwoDigits(stamp.minute);
}

// Runs of blanks and forbidden characters collapse into one space, held back until the next kept
// character: "A: B" gives "A B". Leading and trailing runs therefore leave nothing, and a title
// with no usable character yields the date alone.
std::string FileName(std::string_view title, const Stamp& stamp)
{
  std::string name;
  bool pendingSpace = false;
  for (char c : title) {
    const bool blank = c == ' ' || ForbiddenInFileName(static_cast<unsigned char>(c));
    if (blank) {
      pendingSpace = !name.empty();
      continue;
    }
    if (pendingSpace) name += ' ';
    pendingSpace = false;
    name += c;
  }
  // Windows drops trailing dots from a name.
  while (!name.empty() && name.back() == '.') name.pop_back();
  if (!name.empty()) name += ' ';
  // Year first with padded numbers, so that files of one calculation sort by date.
  return name + FourDigits(stamp.year) + "-" + TwoDigits(stamp.month) + "-" + TwoDigits(stamp.day) + ".pdf";
}

// Works in a single pass over the input, so the "&" of an entity just written is not escaped
// again.
std::string EscapeHtml(std::string_view text)
{
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string PlainText(const Sheet& sheet)
{
  std::string out = Cell(sheet.program) + "\t" + Cell(sheet.stamp) + "\n" + Cell(sheet.title) + "\n";
  for (const Section& section : sheet.sections) {
    out += "\n";
    if (!section.title.empty()) out += Cell(section.title) + "\n";
    for (const Row& row : section.rows) {
      out += Cell(row.label);
      if (row.kind != RowKind::Heading) {
        out += "\t" + Cell(row.text) + "\t" + Cell(row.unit);
        // The fourth cell exists only for invalid rows; valid ones end after the unit, even when
        // that is empty.
        if (row.invalid) out += "\t" + Cell(InvalidNote(sheet, row));
      }
      out += "\n";
    }
  }
  if (!sheet.disclaimer.empty()) out += "\n" + Cell(sheet.disclaimer) + "\n";
  return out;
}

std::string Html(const Sheet& sheet, const PictureSource& pictureSource)
{
  const auto e = EscapeHtml;
  std::string out =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + e(sheet.title) + "</title></head>\n<body>\n";
  out += "<p>" + e(sheet.program) + "<br>" + e(sheet.stamp) + "</p>\n";
  out += "<h2>" + e(sheet.title) + "</h2>\n";
  out += "<table cellspacing=\"0\" cellpadding=\"3\">\n";
  for (const Section& section : sheet.sections) {
    // The table has four columns: label, text, unit, and one shared by note and picture. Title and
    // heading rows span all four, so a new column means changing both colspans.
    if (!section.title.empty()) out += "<tr><th colspan=\"4\" align=\"left\">" + e(section.title) + "</th></tr>\n";
    for (const Row& row : section.rows) {
      if (row.kind == RowKind::Heading) {
        out += "<tr><td colspan=\"4\"><i>" + e(row.label) + "</i></td></tr>\n";
        continue;
      }
      // Invalid is tested first, so an invalid result row gets the warning colour, not the result
      // colour.
      const char* textStyle = row.invalid                   ? " style=\"background-color:#ff6600\""
                              : row.kind == RowKind::Result ? " style=\"background-color:#96c3e6\""
                                                            : "";
      const char* align = row.kind == RowKind::Text ? "left" : "right";
      out += "<tr><td>" + e(row.label) + "</td><td align=\"" + align + "\"" + textStyle + ">" + e(row.text) +
             "</td><td>" + e(row.unit) + "</td><td>";
      if (row.invalid) out += e(InvalidNote(sheet, row));
      // Calling an empty std::function throws, so the source is tested before the call.
      const std::string source = row.picture.empty() || !pictureSource ? std::string() : pictureSource(row.picture);
      if (!source.empty()) out += "<img src=\"" + e(source) + "\" alt=\"\">";
      out += "</td></tr>\n";
    }
  }
  out += "</table>\n";
  if (!sheet.disclaimer.empty()) out += "<p><small>" + e(sheet.disclaimer) + "</small></p>\n";
  out += "</body></html>\n";
  return out;
}

}  // namespace fenwold::sheet
