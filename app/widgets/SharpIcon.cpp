// SPDX-License-Identifier: MIT
#include "app/widgets/Pictures.h"

// Builds an icon from a picture and its unblended double and triple: 16 x 15 adds 32 x 30 and 48 x
// 45.
QIcon SharpIcon(const QPixmap& picture) {
    QIcon icon(picture);
    for (int scale : {2, 3})
        icon.addPixmap(
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}
