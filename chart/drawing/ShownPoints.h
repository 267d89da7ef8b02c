// SPDX-License-Identifier: MIT
#pragma once
// Which of a series' points still show when all of them are drawn in order.
// At one x every bar has the same width and stands on the same base, so a
// later bar reaching at least as far on the same side of the base hides an
// earlier one whole, faces in depth included; and a mark hides an earlier
// mark with the same x, value and label, which it draws over exactly. What
// shows is thus fixed by a few points per x, however many there are.

#include "chart/BarSeries.h"

#include <list>
#include <map>
#include <set>
#include <tuple>
#include <vector>

class TShownPoints {
public:
    void Clear();
    // Takes note of the series' point at `index`, its last point so far.
    void Add(int index, const TChartPoint& point);

    // The points whose bars show, in drawing order.
    const std::set<int>& Bars() const { return bars_; }
    // The points whose marks show, in drawing order.
    const std::list<int>& Marks() const { return marks_; }

private:
    struct TBar {
        int Index;
        double Y;
    };
    // The bars still showing at one x, above and below the base; earlier
    // bars reach further, so each stack's latest bar is its shortest.
    struct TColumn {
        std::vector<TBar> Above;
        std::vector<TBar> Below;
    };
    using TMarkKey = std::tuple<double, double, QString>;

    void HideBarsCoveredBy(std::vector<TBar>& stack, double y, bool above);

    std::map<double, TColumn> columns_;
    std::set<int> bars_;
    std::list<int> marks_;
    std::map<TMarkKey, std::list<int>::iterator> markOf_;
};
