#pragma once
// The designer's icons: one per tool-bar button, by the button's key. Most
// are SVG pictures in the program's resources; the sixteen flexi-curve
// segment buttons are drawn here, each a small board outline, deck or rocker
// with its own segment picked out.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kor::designer {

// The icon of a tool-bar button; a null icon for an unknown key.
QIcon designerIcon(const QString& key);
// The flexi-curve segment's icon, segment 0 to 15.
QIcon segmentIcon(int segment);
// The program's own icon and the start-up picture.
QIcon applicationIcon();
QPixmap startupPicture();

}  // namespace kor::designer
