// SPDX-License-Identifier: MIT
#include "app/widgets/LightSurfaces.h"

// Judges darkness by comparing the two colours' lightness; equal values count as not dark.
bool IsDarkSurface(const QPalette& palette, QPalette::ColorRole surface, QPalette::ColorRole text) {
    return palette.color(text).lightness() > palette.color(surface).lightness();
}

QPalette LightFacePalette() {
    return QPalette(LightFace);
}
