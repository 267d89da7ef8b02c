#pragma once
// The program's own pictures, drawn by the project.

#include <QIcon>
#include <QPixmap>

QIcon MainIcon();           // MAINICON, 32 x 32, 16 colours
QPixmap ClearListPicture(); // 16 x 16
QPixmap SaveListPicture();  // 16 x 15
QPixmap LoadListPicture();  // 16 x 15, shared by Load List and Load Word List
QPixmap StartTestPicture(); // 16 x 16
