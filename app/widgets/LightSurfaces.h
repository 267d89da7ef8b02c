// SPDX-License-Identifier: MIT
#pragma once
// The program's own colours (the verdicts' green and red, the question's red,
// the chart's navy and black) were chosen for light surfaces. Where the
// desktop's palette puts light text on dark surfaces, as a dark theme does,
// the controls drawn in them keep light surfaces of their own; under a light
// palette they take the desktop's surfaces as they are.

#include <QColor>
#include <QPalette>

// A light face for buttons and the chart: as light as a light GTK theme's
// buttons (#fafafa to #fdfdfd), so that the red keeps nine tenths of the
// contrast it has there; the classic grey button face, #f0f0f0, falls short.
constexpr QColor LightFace(0xfa, 0xfa, 0xfa);

// The question's band: the 3-D light of the desktop the colours were chosen
// on, a step darker than a light window.
constexpr QColor LightBand(0xe3, 0xe3, 0xe3);

// Whether the palette's text of that role is lighter than its surface of
// that role, as in a dark theme.
bool IsDarkSurface(const QPalette& palette, QPalette::ColorRole surface, QPalette::ColorRole text);

// A whole palette of light faces and dark text, in every state, derived from
// the light face.
QPalette LightFacePalette();
