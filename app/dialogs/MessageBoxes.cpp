// SPDX-License-Identifier: MIT
#include "app/dialogs/MessageBoxes.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

int CaptionWidth(const QWidget& window) {
    QFont title = window.font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    // The icon and the close, maximise and minimise buttons, each about a
    // square of the title bar's height, and as much again: window managers
    // centre the caption between them.
    const int titleBarItems = 2 * 4 * (metrics.height() + 10);
    return metrics.horizontalAdvance(window.windowTitle()) + titleBarItems;
}

namespace {

// A message box that opens in the middle of the screen rather than over its
// parent. It moves itself once its size is known, before it is mapped.
class TCentredMessageBox : public QMessageBox {
public:
    TCentredMessageBox(QWidget* parent, Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, text, NoButton, parent) {}

protected:
    void showEvent(QShowEvent* event) override {
        MakeRoomForCaption();
        QMessageBox::showEvent(event);
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            move(screen->availableGeometry().center() - rect().center());
    }

private:
    // A window manager shortens a caption that does not fit its title bar,
    // beside the window's icon and its buttons: the box is at least as wide
    // as the caption, in a bold title font, and that room.
    void MakeRoomForCaption() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid || captionRoom_)
            return;
        captionRoom_ = new QSpacerItem(CaptionWidth(*this), 0);
        grid->addItem(captionRoom_, grid->rowCount(), 0, 1, grid->columnCount());
    }

    QSpacerItem* captionRoom_ = nullptr;
};

void ShowNotice(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                const QString& text) {
    TCentredMessageBox box(parent, icon, caption, text);
    box.addButton(QMessageBox::Ok)->setText("OK");
    box.exec();
}

} // namespace

bool TMessageBoxes::Confirm(QWidget* parent, const QString& question) {
    TCentredMessageBox box(parent, QMessageBox::Question, "Confirm", question);
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    yes->setText("&Yes");
    QPushButton* no = box.addButton(QMessageBox::No);
    no->setText("&No");
    box.setDefaultButton(yes);
    // Escape and the close button both answer No.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void TMessageBoxes::Inform(QWidget* parent, const QString& text) {
    ShowNotice(parent, QMessageBox::Information, "Information", text);
}

std::optional<QString> TMessageBoxes::Execute(QFileDialog* dialog) {
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

void TMessageBoxes::ShowError(QWidget* parent, const QString& caption, const QString& text) {
    ShowNotice(parent, QMessageBox::Critical, caption, text);
}

namespace {
TDialogs* installedDialogs = nullptr;
} // namespace

TDialogs& Dialogs() {
    static TMessageBoxes messageBoxes;
    return installedDialogs ? *installedDialogs : messageBoxes;
}

void SetDialogs(TDialogs* dialogs) {
    installedDialogs = dialogs;
}
