// SPDX-License-Identifier: MIT
// Every test of the window runs from a folder of its own, where the program's
// modules are not; CTest says in LEXICRAM_BUILD_MODULE_DIR where the build
// put them. Linked into each test, this takes effect before main().

#include "app/platform/Modules.h"

#include <QtGlobal>

namespace {

const bool builtModulesInUse = [] {
    UseModuleFolder(qEnvironmentVariable("LEXICRAM_BUILD_MODULE_DIR"));
    return true;
}();

} // namespace
