// SPDX-License-Identifier: MIT
#pragma once
// A file dialog that the window keeps for the whole run but builds only when
// it is first used: building Qt's dialog widget costs about as much as the
// rest of the window together, and start-up must not wait for it.

class QFileDialog;
class QWidget;

class TLazyFileDialog {
public:
    using TFactory = QFileDialog* (*)(QWidget* parent);

    TLazyFileDialog(QWidget* parent, TFactory factory) : parent_(parent), factory_(factory) {}
    TLazyFileDialog(const TLazyFileDialog&) = delete;
    TLazyFileDialog& operator=(const TLazyFileDialog&) = delete;

    // The dialog, built at the first call; the parent owns it.
    QFileDialog* get() const {
        if (!dialog_)
            dialog_ = factory_(parent_);
        return dialog_;
    }
    QFileDialog* operator->() const { return get(); }
    operator QFileDialog*() const { return get(); }

    bool IsBuilt() const { return dialog_ != nullptr; }

private:
    QWidget* parent_;
    TFactory factory_;
    mutable QFileDialog* dialog_ = nullptr;
};
