// SPDX-License-Identifier: MIT
// What a screen reader is told of each control of the window, read through
// the same accessibility interfaces it uses.
#include "app/Unit1.h"
#include "tests/support/TestClasses.h"
#include "tests/support/WindowFixture.h"

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString("(no accessible interface)");
}

} // namespace

class TWindowAccessibilityTest : public QObject, TWindowFixture {
    Q_OBJECT

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // Labels and buttons are named by their text; boxes by what they hold.
    void namesAndDescriptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        auto row = [](const char* control, const char* name, const char* description = "") {
            QTest::newRow(control) << QString(control) << QString(name) << QString(description);
        };
        row("PageControl1", "Pages");
        row("EnterPage", "Enter page");
        row("QuizPage", "Quiz page");
        row("TabSheet1", "Information");
        row("TabSheet2", "Graph");

        row("Label1", "Enter Word Here:");
        row("WordEdit", "Word", "The word to add to the list");
        row("Label2", "Enter Definition Here:");
        row("DefinitionMemo", "Definition", "The definition of the word to add");
        row("AddWordBtn", "Add Word To List");
        row("DeleteWordBtn", "Delete Word From List");
        row("CountLbl", "Questions: 0 ", "How many words the list holds");
        row("clearlistbtn", "Clear List");
        row("SaveBtn", "Save List");
        row("LoadListBtn", "Load List");
        row("StringList", "Word list", "The words of the list; select one to see its definition");

        row("LoadQuizBtn", "Load Word List");
        row("Label3", "# OF QUESTIONS :");
        row("SpinEdit1", "Number of questions", "From 1 to 1000");
        row("RadioGroup1", "Quiz Type");
        row("StartBtn", "Start Test");
        row("Group1", "Question and answer");
        row("Label4", "Define this word as accurately as possible:");
        row("QuestionCounter", "Questions Left:", "How many questions are left in this quiz");
        row("WordLbl", "THE WORD/ DEFINITION GOES HERE!!!!!!!!!!!!!!", "The question");
        row("Memo1", "Your answer", "Type your answer here, then press Compare!");
        row("CompareBtn", "Compare!");
        row("CorrectBtn", "CORRECT", "Grade your answer as right");
        row("wrongbtn", "WRONG", "Grade your answer as wrong");
        row("Memo2", "Expected answer", "Shown when you press Compare!");

        row("Memo3", "Help", "How to use LEXICRAM");
        row("Chart1", "Results", "No quiz finished yet.");
    }
    void namesAndDescriptions() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
        QCOMPARE(AccessibleText(widget, QAccessible::Description), description);
    }

    // A control reached with Tab is never announced without a name, the
    // radio buttons and the spin edit's box included.
    void everyControlReachedWithTabHasAName() {
        const QList<QWidget*> widgets = form->findChildren<QWidget*>();
        int reached = 0;
        for (QWidget* widget : widgets) {
            if (!(widget->focusPolicy() & Qt::TabFocus))
                continue;
            ++reached;
            QWidget* named = widget;
            // The spin edit's box is a part of the spin edit, which the
            // screen reader announces.
            if (named->objectName().startsWith("qt_"))
                named = named->parentWidget();
            QVERIFY2(!AccessibleText(named, QAccessible::Name).isEmpty(),
                     qPrintable(named->objectName() + " " + named->metaObject()->className()));
        }
        QVERIFY(reached >= 20);
    }

    // A reader says a buddy label's text in place of the control's name, and
    // says the description after the name: each control of the quiz's pages
    // is named once and says something more, or nothing, in its description.
    void quizControlsAreNamedOnce() {
        for (QWidget* page : {form->QuizPage, form->TabSheet2}) {
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(accessible);
                const QString control = widget->objectName();
                for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
                    QVERIFY2(label->role() != QAccessible::StaticText, qPrintable(control));
                const QString name = accessible->text(QAccessible::Name);
                QVERIFY2(name.isEmpty() || name != accessible->text(QAccessible::Description),
                         qPrintable(control));
            }
        }
    }

    // The page stack is told as a filler, which readers pass over, not as an
    // unnamed layered pane said each time the focus enters a page.
    void pageStackIsPassedOver() {
        QWidget* stack = form->QuizPage->parentWidget();
        QVERIFY(stack);
        QCOMPARE(stack->parentWidget(), form->PageControl1);
        QCOMPARE(QAccessible::queryAccessibleInterface(stack)->role(), QAccessible::Client);
    }

    // Announced as a window, by its caption, when it is activated.
    void mainWindowIsAWindowNamedByItsCaption() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("The LEXICRAM by Orvandel"));
    }

    void tabsAreNamedAfterTheirPages() {
        QAccessibleInterface* tabs =
            QAccessible::queryAccessibleInterface(form->PageControl1->tabBar());
        QVERIFY(tabs);
        QStringList names;
        for (int tab = 0; tab < form->PageControl1->count(); ++tab)
            names << tabs->child(tab)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{"Enter page", "Quiz page", "Information", "Graph"}));
    }
};

LEXICRAM_TEST_CLASS(TWindowAccessibilityTest);
#include "WindowAccessibilityTest.moc"
