#include "app/FileNameCompletion.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

class TNameCompletionGuard : public QObject {
public:
    TNameCompletionGuard(QFileDialog* dialog, QLineEdit* nameEdit, QCompleter* completer)
        : QObject(dialog), nameEdit_(nameEdit), completer_(completer), popup_(completer->popup()),
          dialogObject_(dialog), popupObject_(popup_) {
        // Filters installed last see events first: the popup must exist, with
        // the completer's own filter on it, before this one goes on.
        popup_->installEventFilter(this);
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
        } else if (watched == popupObject_) {
            WatchPopup(event);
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

    void WatchPopup(QEvent* event) {
        switch (event->type()) {
        case QEvent::Show:
            pickedInPopup_ = false;
            break;
        case QEvent::MouseButtonPress:
            pickedInPopup_ = true;
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                key == Qt::Key_PageDown)
                pickedInPopup_ = true;
            else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !pickedInPopup_)
                // No completion was picked: the completer then passes Return
                // on to the name field with the text as typed.
                popup_->setCurrentIndex({});
            break;
        }
        default:
            break;
        }
    }

    QLineEdit* nameEdit_;
    QPointer<QCompleter> completer_;
    QPointer<QAbstractItemView> popup_;
    // The completer deletes its popup while it is itself being deleted, and
    // the popup's last events come here then: events are told apart by
    // these plain addresses, never through the objects half gone.
    const QObject* const dialogObject_;
    const QObject* const popupObject_;
    bool pickedInPopup_ = false;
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
