// SPDX-License-Identifier: MIT
#pragma once
// One save killed part way: the saving loop (SaveLoop.cpp), started on a
// list, is killed once it has begun and the given time has passed.

#include <QString>

// An empty string once the loop has been killed, else what went wrong.
QString KillSavingLoopAfter(const QString& target, unsigned long microseconds);
