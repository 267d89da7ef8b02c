// SPDX-License-Identifier: MIT
#include "app/widgets/Pictures.h"

namespace {

// clang-format off
// Clear List, 16 x 16: a red cross.
const char* const ClearListXpm[] = {
    "16 16 3 1",
    "  c None",
    ". c #7a1010",
    "r c #e03a30",
    "                ",
    "                ",
    ".rrr.      .rrr.",
    " .rrr.    .rrr. ",
    "  .rrr.  .rrr.  ",
    "   .rrr..rrr.   ",
    "    .rrrrrr.    ",
    "     .rrrr.     ",
    "     .rrrr.     ",
    "    .rrrrrr.    ",
    "   .rrr..rrr.   ",
    "  .rrr.  .rrr.  ",
    " .rrr.    .rrr. ",
    ".rrr.      .rrr.",
    "                ",
    "                ",
};

// Save List, 16 x 15: a floppy disk.
const char* const SaveListXpm[] = {
    "16 15 5 1",
    "  c None",
    ". c #102050",
    "b c #2a5cc8",
    "g c #b8b8b8",
    "w c #ffffff",
    " .............  ",
    " .bbwwwwwwwwbb. ",
    " .bbwwwwwwwwbb. ",
    " .bbggggggggbb. ",
    " .bbwwwwwwwwbb. ",
    " .bbggggggggbb. ",
    " .bbwwwwwwwwbb. ",
    " .bbbbbbbbbbbb. ",
    " .bbbbbbbbbbbb. ",
    " .bbbgggggggbb. ",
    " .bbbgbbggggbb. ",
    " .bbbgbbggggbb. ",
    " .bbbgbbggggbb. ",
    " .bbbgggggggbb. ",
    " .............. ",
};

// Load List and Load Word List, 16 x 15: an open folder.
const char* const LoadListXpm[] = {
    "16 15 4 1",
    "  c None",
    ". c #6a4a10",
    "o c #d89a28",
    "y c #f8d860",
    "                ",
    "                ",
    " ......         ",
    ".ooooooooooooo  ",
    ".ooooooooooooo  ",
    ".ooooooooooooo  ",
    ".oo.............",
    ".ooyyyyyyyyyyyy.",
    ".ooyyyyyyyyyyyy.",
    ".ooyyyyyyyyyyyy.",
    ".oooyyyyyyyyyyy.",
    ".oooyyyyyyyyyy. ",
    ".oooyyyyyyyyyy. ",
    ".ooooyyyyyyyyy. ",
    " .............  ",
};

// Start Test, 16 x 16: a green start arrow.
const char* const StartTestXpm[] = {
    "16 16 3 1",
    "  c None",
    ". c #0e5a1a",
    "g c #2cb64a",
    "                ",
    "                ",
    "   .g.          ",
    "   .ggg.        ",
    "   .ggggg.      ",
    "   .ggggggg.    ",
    "   .ggggggggg.  ",
    "   .ggggggggggg.",
    "   .ggggggggggg.",
    "   .ggggggggg.  ",
    "   .ggggggg.    ",
    "   .ggggg.      ",
    "   .ggg.        ",
    "   .g.          ",
    "                ",
    "                ",
};
// clang-format on

} // namespace

// Qt parses the XPM text anew at each call, and a QPixmap needs the GUI application object to
// exist first. The first string gives width, height, number of colours and characters per pixel,
// and must agree with the strings after it: "16 16 3 1" means 3 colour lines and then 16 rows of
// 16 characters, 20 strings in all. The colour None leaves a pixel transparent, so the button's
// face shows through.
QPixmap ClearListPicture() {
    return QPixmap(ClearListXpm);
}
// Five colours and 15 rows make 21 strings with the header; another colour line needs the header's
// third number raised too.
QPixmap SaveListPicture() {
    return QPixmap(SaveListXpm);
}
// Colour keys hold only within their own picture: '.' is dark brown here and dark blue in the
// disk.
QPixmap LoadListPicture() {
    return QPixmap(LoadListXpm);
}
// Here 'g' is the arrow's green, while in the disk it is grey.
QPixmap StartTestPicture() {
    return QPixmap(StartTestXpm);
}
