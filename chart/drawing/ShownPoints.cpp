// SPDX-License-Identifier: MIT
#include "chart/drawing/ShownPoints.h"

// Keeps the indices of the visible bars and marks up to date as points arrive, using a stack per
// side of each x to find what a new bar covers.
void TShownPoints::Clear() {
    columns_.clear();
    bars_.clear();
    marks_.clear();
    markOf_.clear();
}

void TShownPoints::HideBarsCoveredBy(std::vector<TBar>& stack, double y, bool above) {
    while (!stack.empty() && (above ? stack.back().Y <= y : stack.back().Y >= y)) {
        bars_.erase(stack.back().Index);
        stack.pop_back();
    }
}

void TShownPoints::Add(int index, const TChartPoint& point) {
    // A bar of height 0 counts among those above: the next one there hides it.
    TColumn& column = columns_[point.X];
    const bool above = point.Y >= 0;
    std::vector<TBar>& stack = above ? column.Above : column.Below;
    HideBarsCoveredBy(stack, point.Y, above);
    // Heights 5, 3, 4 leave 5 and 4: the 4 removes the 3 and stops at the 5.
    stack.push_back({index, point.Y});
    bars_.insert(index);

    const TMarkKey key{point.X, point.Y, point.Label};
    if (const auto earlier = markOf_.find(key); earlier != markOf_.end())
        marks_.erase(earlier->second);
    // List iterators survive changes to other elements, so those held in markOf_ stay usable.
    marks_.push_back(index);
    markOf_[key] = std::prev(marks_.end());
}
