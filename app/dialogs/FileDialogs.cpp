// SPDX-License-Identifier: MIT
#include "app/dialogs/FileDialogs.h"

#include "app/dialogs/Dialogs.h"
#include "app/dialogs/FileNameCompletion.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Qt's own dialog widget behaves the same on every desktop. No default
// suffix: a name typed without an extension is returned without one.
QFileDialog* CreateFileDialog(QWidget* parent, const char* name, const QString& filter) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(filter);
    dialog->setSizeGripEnabled(true);
    KeepNameCompletionInsideDialog(dialog);
    return dialog;
}

} // namespace

QFileDialog* CreateOpenDialog(QWidget* parent) {
    QFileDialog* dialog =
        CreateFileDialog(parent, "OpenDialog1", "String List files (*.txt *.lst)");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    return dialog;
}

QFileDialog* CreateSaveDialog(QWidget* parent) {
    QFileDialog* dialog = CreateFileDialog(parent, "SaveDialog1", "Word List (*.lst)");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setWindowTitle("Save List");
    return dialog;
}

std::optional<QString> ExecuteFileDialog(QFileDialog* dialog) {
    std::optional<QString> chosen = Dialogs().Execute(dialog);
    if (chosen) {
        // Offered, with its folder, as the initial name next time.
        const QFileInfo file(*chosen);
        dialog->setDirectory(file.absolutePath());
        dialog->selectFile(file.absoluteFilePath());
    }
    return chosen;
}

std::string FileNameForStore(const QString& name) {
    return QFile::encodeName(name).toStdString();
}
