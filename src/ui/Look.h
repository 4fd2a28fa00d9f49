// The windows' own colours. The look of the calculator is fixed: a white
// client area, black text, white input fields, and the colours each control
// names for itself. The windows take no colour from the desktop, so a dark
// desktop theme cannot turn their texts white on white.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace ui {

// The maker's blue: the footer link, selections and the focus mark.
inline const QColor kMakerBlue(0, 84, 156);

// Every colour role in every colour group (active, inactive, disabled).
QPalette WindowPalette();

// Gives a top-level window that palette, the white background and the
// program's font.
void SetWindowLook(QWidget* window);

// Gives the program's palette and font to everything it shows besides its
// windows: hints, right-click menus, message boxes, the file and print
// dialogs. The desktop's theme and font reach none of them, so the program
// never shows two looks at once.
void SetProgramLook();

}  // namespace ui
