#include "app/PaintingHold.h"

TPaintingHold::TPaintingHold(QWidget* window) : window_(window) {
    if (window_ && window_->updatesEnabled()) {
        window_->setUpdatesEnabled(false);
        held_ = true;
    }
}

TPaintingHold::~TPaintingHold() {
    if (!held_ || !window_)
        return;
    window_->setUpdatesEnabled(true);
    // Painted at once: an update asked for before the hold and handled during
    // it leaves the window's later updates waiting for a paint that is never
    // asked for again.
    window_->repaint();
}
