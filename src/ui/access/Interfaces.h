// The accessible interfaces of the program's fields, list boxes and clickable
// labels, which Qt's own interfaces present by their value (a list box is
// named by its entry) or as plain text.
#pragma once

namespace accessible {

// Installs the interfaces for every control made after and before the call.
void InstallInterfaces();

}  // namespace accessible
