// SPDX-License-Identifier: MIT
#include "chart/drawing/ChartDrawing.h"

#include "app/platform/Modules.h"

namespace {

TChartDrawingFactory installedFactory = nullptr;

TChartDrawingFactory ModuleFactory() {
    // Resolved once: a null result is kept too, so a failed load is not tried again.
    static const auto factory =
        ResolveTypedModuleEntry<TChartDrawingFactory>(ChartModuleName, CreateChartDrawingSymbol);
    return factory;
}

} // namespace

TChartDrawing* CreateChartDrawing(const std::vector<TBarSeries>& series, QWidget* parent) {
    // With a factory installed the module is not looked up at all.
    const TChartDrawingFactory factory = installedFactory ? installedFactory : ModuleFactory();
    return factory ? factory(series, parent) : nullptr;
}

void SetChartDrawingFactory(TChartDrawingFactory factory) {
    // Only later calls see the change; drawings already built stay as they are.
    installedFactory = factory;
}
