// SPDX-License-Identifier: MIT
// The quiz type group: its event comes only when the user selects the other
// item, with the mouse or the keyboard.
#include "app/widgets/RadioGroup.h"
#include "tests/support/TestClasses.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TRadioGroupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRadioGroup> group;
    QRadioButton* Item(int index) const { return group->findChildren<QRadioButton*>().at(index); }

private slots:
    void init() {
        group = std::make_unique<TRadioGroup>("Quiz Type", QStringList{"First", "Second"});
        group->SetItemIndex(0);
        group->resize(121, 49);
        group->show();
        QVERIFY(QTest::qWaitForWindowExposed(group.get()));
    }
    void cleanup() { group.reset(); }

    void selections() {
        QSignalSpy selected(group.get(), &TRadioGroup::itemSelected);
        QCOMPARE(group->Items(), (QStringList{"First", "Second"}));

        QTest::mouseClick(Item(0), Qt::LeftButton); // the item already selected
        QCOMPARE(selected.count(), 0);

        QTest::mouseClick(Item(1), Qt::LeftButton);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(group->ItemIndex(), 1);

        QTest::keyClick(Item(1), Qt::Key_Up);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(group->ItemIndex(), 0);

        group->SetItemIndex(1); // by the program: no event
        QCOMPARE(selected.count(), 2);
        QCOMPARE(group->ItemIndex(), 1);
    }
};

LEXICRAM_TEST_CLASS(TRadioGroupTest);
#include "RadioGroupTest.moc"
