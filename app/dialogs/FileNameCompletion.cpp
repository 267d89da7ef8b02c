// SPDX-License-Identifier: MIT
#include "app/dialogs/FileNameCompletion.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

bool IsReturn(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class TNameCompletionGuard : public QObject {
public:
    TNameCompletionGuard(QFileDialog* dialog, QLineEdit* nameEdit, QCompleter* completer)
        : QObject(dialog), nameEdit_(nameEdit), completer_(completer), popup_(completer->popup()),
          dialogObject_(dialog), popupObject_(popup_) {
        // Filters installed last see events first: the popup must exist, with
        // the completer's own filter on it, before this one goes on.
        popup_->installEventFilter(this);
        nameEdit_->installEventFilter(this);
        dialog->installEventFilter(this);
        Detach();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialogObject_) {
            if (event->type() == QEvent::Show)
                Attach();
            else if (event->type() == QEvent::Hide)
                Detach();
        } else if ((watched == popupObject_ || watched == nameEdit_) && IsReturn(event)) {
            // While the popup shows, the keys go to it first.
            ChooseNameInField();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // While the dialog is closed its name field has no completer, so nothing
    // can bring the popup back.
    void Attach() {
        if (completer_ && nameEdit_->completer() != completer_)
            nameEdit_->setCompleter(completer_);
    }
    void Detach() {
        if (popup_)
            popup_->hide();
        nameEdit_->setCompleter(nullptr);
    }

    // The dialog's own choice: a folder opens in the dialog, any other name
    // closes it, taken in the dialog's folder when it has none of its own.
    void ChooseNameInField() {
        auto* dialog = static_cast<QFileDialog*>(parent());
        if (popup_)
            popup_->hide();
        // The typed name decides, not what the file list selected meanwhile.
        if (auto* files = dialog->findChild<QAbstractItemView*>("listView"))
            files->selectionModel()->clearSelection();
        const QString folderBefore = dialog->directory().absolutePath();
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        // A folder was opened: the field is free for a name in it.
        if (dialog->isVisible() && dialog->directory().absolutePath() != folderBefore)
            nameEdit_->clear();
    }

    QLineEdit* nameEdit_;
    QPointer<QCompleter> completer_;
    QPointer<QAbstractItemView> popup_;
    // The completer deletes its popup while it is itself being deleted, and
    // the popup's last events come here then: events are told apart by
    // these plain addresses, never through the objects half gone.
    const QObject* const dialogObject_;
    const QObject* const popupObject_;
};

} // namespace

void KeepNameCompletionInsideDialog(QFileDialog* dialog) {
    auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
    QCompleter* completer = nameEdit ? nameEdit->completer() : nullptr;
    // The dialog owns its completer; a completer owned by the field would be
    // deleted when it is taken off.
    if (!completer || completer->parent() == nameEdit)
        return;
    new TNameCompletionGuard(dialog, nameEdit, completer);
}
