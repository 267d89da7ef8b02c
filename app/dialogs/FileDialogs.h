// SPDX-License-Identifier: MIT
#pragma once
// The window's two file dialogs, shared by the pages for the whole run.

#include <QString>

#include <optional>
#include <string>

class QFileDialog;
class QWidget;

// OpenDialog1: serves Load List and Load Word List. Any name may be typed,
// existing or not; the load itself reports a missing file.
QFileDialog* CreateOpenDialog(QWidget* parent);
// SaveDialog1: serves Save List; replaces an existing file without asking.
QFileDialog* CreateSaveDialog(QWidget* parent);

// Runs a file dialog through the seam and, when a file was chosen, keeps its
// full name as the name the dialog offers next time.
std::optional<QString> ExecuteFileDialog(QFileDialog* dialog);

// A name chosen in either dialog, as the bytes the word store opens.
std::string FileNameForStore(const QString& name);
