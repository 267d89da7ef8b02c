// SPDX-License-Identifier: MIT
#pragma once
// The program's own pictures, drawn by the project.

#include <QIcon>
#include <QImage>
#include <QPixmap>

QImage MainIconImage();     // MAINICON, 32 x 32, 16 colours
QIcon MainIcon();           // MAINICON, as SharpIcon gives it
QPixmap ClearListPicture(); // 16 x 16
QPixmap SaveListPicture();  // 16 x 15
QPixmap LoadListPicture();  // 16 x 15, shared by Load List and Load Word List
QPixmap StartTestPicture(); // 16 x 16

// The picture, with copies at two and three times its size made of whole
// pixels: on a dense screen the icon is drawn from one of those, as sharp as
// the picture itself, where scaling the picture would blur it.
QIcon SharpIcon(const QPixmap& picture);
