// SPDX-License-Identifier: MIT
#include "StoreTest.h"

#include <QTest>

QTEST_APPLESS_MAIN(TStoreTest)
