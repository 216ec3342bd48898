// The glyphs of the navigator's two small buttons, drawn by the program: a disk for Save and a
// folder for the Document Manager. Drawing them avoids reading the desktop's icon theme at
// start-up.
#pragma once

#include <QIcon>

namespace tn {

QIcon SaveGlyph();
QIcon FolderGlyph();

}  // namespace tn
