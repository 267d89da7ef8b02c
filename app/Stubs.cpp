// Placeholders for the shell's seams until they land.
#include "app/AnsiText.h"
#include "app/Cues.h"
#include "app/Dialogs.h"
#include "app/HandlerGuard.h"
#include "app/Unit1.h"

#include <QFileDialog>

namespace {
TDialogs* installedDialogs = nullptr;
TCuePlayer* installedPlayer = nullptr;
} // namespace

// An object must be installed first, for ExecuteFileDialog and ShowApplicationError too: the
// pointer has no default behind it.
TDialogs& Dialogs() { return *installedDialogs; }
void SetDialogs(TDialogs* dialogs) { installedDialogs = dialogs; }
std::optional<QString> ExecuteFileDialog(QFileDialog* dialog) { return Dialogs().Execute(dialog); }
void PlayCue(const QString& name, int mode) {
    // Without an installed player the cue is skipped, so callers need no check.
    if (installedPlayer)
        installedPlayer->Play(name, mode);
}
void SetCuePlayer(TCuePlayer* player) { installedPlayer = player; }
// Latin-1 gives each byte the character of the same number, so 0xE9 becomes U+00E9.
QString AnsiToQString(std::string_view bytes) { return QString::fromLatin1(bytes.data(), bytes.size()); }
// Characters above U+00FF have no Latin-1 byte and do not survive the trip back.
std::string QStringToAnsi(const QString& text) { return text.toLatin1().toStdString(); }
void ShowApplicationError(QWidget* parent, const char* message) {
    Dialogs().ShowError(parent, "lexicram", QString::fromLocal8Bit(message));
}
void TForm1::BuildInformationPage() {}
#include "app/Fonts.h"
#include "app/Pictures.h"
QIcon MainIcon() { return {}; }
QPixmap ClearListPicture() { return {}; }
QPixmap SaveListPicture() { return {}; }
QPixmap LoadListPicture() { return {}; }
QPixmap StartTestPicture() { return {}; }
QFont WindowFont(int pixelHeight) {
    QFont font("Liberation Sans");
    // Pixels, not points, keep the height independent of the screen's resolution.
    font.setPixelSize(pixelHeight);
    return font;
}
