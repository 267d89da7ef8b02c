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

// Parses the XPM text above: its header "32 32 9 1" promises 32 columns, 32 rows, nine colour
// entries and one character to a pixel. An edit to the picture must keep those counts in step with
// the rows.
QImage MainIconImage() {
    // With so few colours the XPM loads as an indexed image. The conversion gives each pixel its
    // own colour and alpha: "." becomes opaque 0xff202020, and a space, whose colour is None, has
    // alpha 0.
    return QImage(MainIconXpm).convertToFormat(QImage::Format_ARGB32);
}

// Needs a running QGuiApplication, since it goes through QPixmap; MainIconImage() stays within
// QImage and does not. The icon ends up holding 32, 64 and 96 pixel squares.
QIcon MainIcon() {
    return SharpIcon(QPixmap::fromImage(MainIconImage()));
}
