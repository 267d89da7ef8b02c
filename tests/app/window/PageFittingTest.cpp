// SPDX-License-Identifier: MIT
// Every page under the styles and font sizes people use: each control's text
// shows whole, and each control lies inside its page. CTest runs this at 96
// and 144 dpi fonts and at scale 1 and 2.

#include "app/window/PageFitting.h"
#include "app/Unit1.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <memory>

class TPageFittingTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextShowsWholeInsideItsPage_data() {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"})
            QTest::newRow(style) << style;
    }
    void everyTextShowsWholeInsideItsPage() {
        QFETCH(QString, style);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable("the style is not installed: " + style));
            QSKIP("the style is not installed (Debian: adwaita-qt6)");
        }
        QApplication::setStyle(style);
        TRecordingCuePlayer cues;
        TScriptedDialogs dialogs;
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        for (int index = 0; index < form->PageControl1->count(); ++index) {
            QWidget* page = form->PageControl1->widget(index);
            form->PageControl1->setCurrentIndex(index);
            QCoreApplication::processEvents();
            for (QWidget* control : page->findChildren<QWidget*>()) {
                const QString name = page->objectName() + '/' + control->objectName();
                if (ShowsTextThatMustFit(control))
                    QVERIFY2(control->sizeHint().width() <= control->width(), qPrintable(name));
                // The question group's left border lies outside the page on
                // purpose; every control ends inside it.
                if (control->parentWidget() == page)
                    QVERIFY2(control->geometry().right() <= page->rect().right() &&
                                 control->geometry().bottom() <= page->rect().bottom(),
                             qPrintable(name));
            }
        }
    }
};

LEXICRAM_TEST_CLASS(TPageFittingTest);
#include "PageFittingTest.moc"
