/*
 * Picks the factory that builds the chart's drawing: one installed through SetChartDrawingFactory
 * wins, otherwise the one found in the chart module. The module is looked for in three folders, in
 * order, the first time it is needed, and the outcome, found or null, is kept.
 */
#include "chart/ChartDrawing.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace {

TChartDrawingFactory installedFactory = nullptr;

TChartDrawingFactory ModuleFactory() {
    static const TChartDrawingFactory factory = [] {
        const QStringList folders{QCoreApplication::applicationDirPath(),
                                  LEXICRAM_INSTALLED_MODULE_DIR, LEXICRAM_BUILD_MODULE_DIR};
        for (const QString& folder : folders) {
            // The library stays loaded after this object goes, so the returned pointer remains
            // callable.
            QLibrary module(folder + '/' + ChartModuleName);
            if (auto create = reinterpret_cast<TChartDrawingFactory>(
                    module.resolve(CreateChartDrawingSymbol)))
                return create;
        }
        return TChartDrawingFactory{nullptr};
    }();
    return factory;
}

} // namespace

TChartDrawing* CreateChartDrawing(const std::vector<TBarSeries>& series, QWidget* parent) {
    const TChartDrawingFactory factory = installedFactory ? installedFactory : ModuleFactory();
    return factory ? factory(series, parent) : nullptr;
}

void SetChartDrawingFactory(TChartDrawingFactory factory) {
    installedFactory = factory;
}
