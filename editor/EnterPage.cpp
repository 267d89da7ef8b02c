// Placeholder until the Enter page lands.
#include "app/Unit1.h"
// Gives the Enter page's builder and its six handlers empty bodies, so calling them changes
// nothing.
void TForm1::BuildEnterPage() {}
void TForm1::AddWordBtnClick(QObject*) {}
void TForm1::DeleteWordBtnClick(QObject*) {}
void TForm1::StringListClick(QObject*) {}
void TForm1::SaveBtnClick(QObject*) {}
void TForm1::LoadListBtnClick(QObject*) {}
void TForm1::clearlistbtnClick(QObject*) {}
