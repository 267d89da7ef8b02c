// SPDX-License-Identifier: MIT
#pragma once
// Which encoding a word table's text is in. A run stores text in the code
// page of the system's language; a list loaded from a file written on this
// desktop, in UTF-8, stays in UTF-8.

#include "app/text/TextCodec.h"

struct TWordTable;

// The run's code page, decided from the locale that sets the character type
// at the first call, which start-up makes.
int RunCodePage();
// Chooses the run's page instead; the tests run in one page or another.
void SetRunCodePage(int codePage);
const TTextCodec& RunTextCodec();

// Whether every stored word and definition is valid UTF-8 and at least one
// holds a byte above 0x7F. A field filled to its capacity may end in a
// sequence that the reader cut short.
bool HoldsUtf8Text(const TWordTable& table);
// The encoding of a table just loaded: UTF-8 when it holds UTF-8 text, else
// the run's page.
const TTextCodec& TextCodecOfLoadedList(const TWordTable& table);
