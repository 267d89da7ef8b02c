// SPDX-License-Identifier: MIT
#include "app/Unit1.h"
#include "app/window/PageControls.h"
#include "chart/Chart.h"

void TForm1::BuildGraphPage() {
    // The parent owns the chart and deletes it, so nothing here has to.
    Chart1 = new TChart(TabSheet2);
    Chart1->setObjectName("Chart1");
    Chart1->setGeometry(8, 40, 400, 250);
    SetAccessibleTexts(Chart1, "Results");
}
