// Bytes of the settings file to lines of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fenwold {

// The lines of the file's bytes. A UTF-8 byte-order mark is skipped; text with
// a UTF-16 byte-order mark (little or big endian) is turned into UTF-8. Text
// without a mark is taken as it stands. CR, LF or CR LF end a line, and a line
// end at the very end adds no empty line.
std::vector<std::string> SettingsFileLines(std::string_view bytes);

}  // namespace fenwold
