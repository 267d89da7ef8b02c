// SPDX-License-Identifier: MIT
#include "app/widgets/Pictures.h"

namespace {

// clang-format off
// MAINICON, 32 x 32 in 16 colours: an open word book with a bookmark.
const char* const MainIconXpm[] = {
    "32 32 9 1",
    "  c None",
    ". c #202020",
    "b c #1f4aa8",
    "d c #7a8494",
    "g c #c0c8d8",
    "o c #e8902a",
    "r c #d0302a",
    "w c #ffffff",
    "y c #f6c83a",
    "                           y    ",
    "     y                    yyy   ",
    "    yyy                  yyoyy  ",
    "     y                    yyy   ",
    "                           y    ",
    "  ..                        ..  ",
    "  ww....                ....ww  ",
    "  wwwwww....   dg   rr..wwwwww  ",
    ". wwwwwwwwww...dg...rrwwwwwwww .",
    ". wwwwwwwwwwwwwdgwwwrrwwwwwwww .",
    ".bwwddddwwwwwwwdgwwwrrwwwdddwwb.",
    ".bwwwwwwddwdwwwdgwwwrrddwwwwwwb.",
    ".bwwwwwwwwwwddwdgwddrrwwwwwwwwb.",
    ".bwwggggwwwwwwwdgwwwrrwwggggwwb.",
    ".bwwwwwwgwggwwwdgwwwrrgwwwwwwwb.",
    ".bwwwwwwwwwwggwdgwggrrwwwwwwwwb.",
    ".bwwddddwwwwwwwdgwwwrrwwddddwwb.",
    ".bwwwwwwwdddwwwdgwwwrrwdwwwwwwb.",
    ".bwwwwwwwwwwddwdgwddrrwwwwwwwwb.",
    ".bwwgggwwwwwwwwdgwwwrrwwggggwwb.",
    ".bwwwwwwggggwwwdgwwwrrggwwwwwwb.",
    ".bwwwwwwwwwwggwdgwggrrwwwwwwwwb.",
    ".bwwddwdwwwwwwwdgwwwrrwwdddwwwb.",
    ".bwwwwwwddddwwwdgwwwrrddwwwwwwb.",
    ".bddwwwwwwwwdwwdgwddrrwwwwwwddb.",
    ".bbbddddddwwwwwdgwwwrrddddddbbb.",
    ".bbbbbbbbbddddddgdddrrbbbbbbbbb.",
    ".bbbbbbbbbbbbbbbbbbbrrbbbbbbbbb.",
    " ...................rr......... ",
    "                    rr          ",
    "                     r          ",
    "                                ",
};
// clang-format on

} // namespace

// Decodes the picture anew at each call. The XPM's first string gives width, height, number of
// colours and characters per pixel; the colour strings and then the rows must match it in number.
QImage MainIconImage() {
    // The XPM's few colours load as indexes into a colour table. In ARGB32 each pixel carries its
    // own colour and alpha, so the pixels marked None stay transparent.
    return QImage(MainIconXpm).convertToFormat(QImage::Format_ARGB32);
}

// QPixmap needs a QGuiApplication, so this can't run before one exists, for instance to initialise
// a global. The same holds for the four toolbar-sized pictures below.
QIcon MainIcon() {
    return SharpIcon(QPixmap::fromImage(MainIconImage()));
}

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

// The header "16 16 3 1" calls for three colour strings and sixteen rows of sixteen characters.
// The None colour leaves the ground around the cross transparent.
QPixmap ClearListPicture() {
    return QPixmap(ClearListXpm);
}
// One row shorter than the cross: the header "16 15 5 1" calls for five colour strings and fifteen
// rows.
QPixmap SaveListPicture() {
    return QPixmap(SaveListXpm);
}
// Also fifteen rows high, with four colours. Code that lays this picture beside a 16 x 16 one has
// to allow for the missing row.
QPixmap LoadListPicture() {
    return QPixmap(LoadListXpm);
}
QPixmap StartTestPicture() {
    return QPixmap(StartTestXpm);
}

// The icon holds the picture at three sizes, and QIcon picks among them by the size and pixel
// density asked for. A 16 x 15 picture is joined by copies of 32 x 30 and 48 x 45. A null picture
// gives an icon without any image, since QIcon takes in no null pixmap.
QIcon SharpIcon(const QPixmap& picture) {
    QIcon icon(picture);
    // Whole factors keep the pixels even: at 2 each becomes a 2 x 2 block, at 3 a 3 x 3 block. A
    // factor such as 1.5 would make some wider than others. The fast transformation copies colours
    // without blending them, and ignoring the aspect ratio distorts nothing, as both sides grow by
    // the same factor.
    for (int scale : {2, 3})
        icon.addPixmap(
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}
