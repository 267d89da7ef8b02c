// The entry point of the chart module.
#include "chart/ChartDrawing.h"
#include "chart/ChartPlot.h"

extern "C" Q_DECL_EXPORT TChartDrawing*
LexicramCreateChartDrawing(const std::vector<TBarSeries>& series, QWidget* parent) {
    return CreateChartPlot(series, parent);
}
