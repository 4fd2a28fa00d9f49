// The program's pictures: line drawings kept as SVG in the program's
// resources and rendered at the size and pixel ratio they are shown at, so
// they stay sharp on high-density screens.
//
// A picture is named by its file name without ".svg" ("logo", "flag_de",
// "fav_add_disabled", "load_case2", ...); PictureNames() lists them all.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QPainter;
class QRectF;

namespace ui {

// The names of all pictures in the resources, sorted.
QStringList PictureNames();

// The size the picture was drawn for (its own width and height), or an
// empty size for an unknown name.
QSize PictureSize(const QString& name);

// The picture rendered into a transparent pixmap of logicalSize device-
// independent pixels at the given device pixel ratio. The drawing keeps its
// proportions and is centred. An empty size renders at PictureSize(name).
// An unknown name or a ratio of zero or less gives a null pixmap.
QPixmap Picture(const QString& name, const QSize& logicalSize, qreal devicePixelRatio);

// Draws the picture into the target rectangle, keeping its proportions and
// centred; as lines and shapes where the painter's device keeps them (a PDF).
// An unknown name draws nothing.
void DrawPicture(QPainter& painter, const QString& name, const QRectF& target);

// Drops the parsed drawings and the renderings kept for reuse (they are Qt
// objects and must go before the application does).
void ForgetPictures();

// Shows the picture on the label, rendered at the label's size (its picture
// size when the label has none yet) and the pixel ratio of its screen. A
// label that is not visible yet gets it rendered when it is first shown.
void SetPicture(QLabel* label, const QString& name);

// The name of the picture last set on the label with SetPicture, or an empty
// text.
QString PictureName(const QLabel* label);

// The picture as an icon for the window and the task bar ("app_icon"),
// offering 16 to 64 pixels and drawn sharply at any size asked for, each
// rendering made when it is first asked for. Goes through the resources of this
// library, which are registered on first use. An unknown name gives a null icon.
QIcon PictureIcon(const QString& name);

}  // namespace ui
