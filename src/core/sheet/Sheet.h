// A calculation sheet: what a page of the calculator shows, as rows of text,
// and the two forms in which it is handed on: tab-separated text (it pastes
// into a spreadsheet as a table) and HTML. The window fills the rows from its
// controls, so every text stands here exactly as the page shows it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold::sheet {

enum class RowKind {
  Input,    // an input field: label, text, unit, perhaps marked invalid
  Result,   // a result field
  Text,     // a plain statement (a category, a unit name, the unit system)
  Heading,  // a caption over the rows below it (label only)
};

struct Row {
  RowKind kind = RowKind::Input;
  std::string label;
  std::string text;
  std::string unit;
  bool invalid = false;
  // Name of a drawing that goes with the row (a load case); empty: none.
  std::string picture;
  // What an input allows (its field's hint, "Werte > 0"); given beside the
  // mark of an invalid input.
  std::string hint;
};

// Rows by kind, each with every member given.
Row HeadingRow(std::string label);
Row TextRow(std::string label, std::string text);
Row FieldRow(RowKind kind, std::string label, std::string text, std::string unit, bool invalid = false,
             std::string picture = {}, std::string hint = {});

struct Section {
  std::string title;  // empty: the section has no title line
  std::vector<Row> rows;
};

struct Sheet {
  std::string program;  // name and version of the program
  std::string stamp;    // date and time the sheet was made
  std::string title;    // the calculation's name
  std::vector<Section> sections;
  std::string invalidMark;  // the word that marks an invalid input
  std::string disclaimer;
};

// A moment in local time.
struct Stamp {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
};

// What stands beside an input: for an invalid one the mark with what the
// input allows, "ungültig (Werte > 0)", or the mark alone where the input
// has no hint; nothing for a valid one.
std::string InvalidNote(const Sheet& sheet, const Row& row);

// The date and time as the language (1..6) writes them: "14.12.2026 19:40"
// in German, "14/12/2026 19:40" in English.
std::string StampText(const Stamp& stamp, int language);

// A file name for the sheet from the calculation's name and the date, with
// every character that a file name may not hold on Windows or Linux replaced:
// "Evakuierungszeit (für Pumpen) 2026-12-14.pdf".
std::string FileName(std::string_view title, const Stamp& stamp);

// The text with &, <, >, " and ' written as HTML entities.
std::string EscapeHtml(std::string_view text);

// One line per row, cells separated by tabs: label, text, unit and, for an
// invalid input, the mark. Lines end in "\n".
std::string PlainText(const Sheet& sheet);

// The sheet as an HTML document (UTF-8) with one table of all sections. A
// row's picture becomes an image whose source pictureSource gives (a data
// URI); with none given, or an empty source, the picture is left out.
using PictureSource = std::function<std::string(std::string_view pictureName)>;
std::string Html(const Sheet& sheet, const PictureSource& pictureSource = {});

}  // namespace fenwold::sheet
