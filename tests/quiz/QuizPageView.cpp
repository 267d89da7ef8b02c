// SPDX-License-Identifier: MIT
#include "tests/quiz/QuizPageView.h"

#include "app/Unit1.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "chart/Chart.h"
#include "store/WordTable.h"
#include "tests/support/TestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Brackets make an empty list visible as [] in a failure message, and two entries come out as [a,
// b].
QString Show(const QStringList& list) {
    return "[" + list.join(", ") + "]";
}

// A std::set iterates in sorted order, so equal sets give the same text whatever order the words
// were inserted in.
QString Show(const std::set<std::string>& words) {
    QStringList shown;
    for (const std::string& word : words)
        shown << QString::fromLatin1(word);
    // Long sets are cut to keep messages readable: seven words print as "7 words: " plus the first
    // six and an ellipsis. Sets differing only after the sixth word can therefore look alike here,
    // so this text must not decide equality.
    if (shown.size() > 6)
        return QString("%1 words: %2, ...").arg(shown.size()).arg(shown.mid(0, 6).join(", "));
    return Show(shown);
}

// Joins the latest Y of series 0 and series 1, so 3 and 1 give "3/1". If either series is empty
// the result is an empty string, because back() needs at least one point.
QString LastPointsOf(TChart& chart) {
    const auto& right = chart.Series(0).Points();
    const auto& wrong = chart.Series(1).Points();
    if (right.empty() || wrong.empty())
        return {};
    return QString("%1/%2").arg(right.back().Y).arg(wrong.back().Y);
}

} // namespace

// Takes a snapshot of the page and drains the recorders, so it is not a pure read: a second call
// straight afterwards reports no cues, notices or errors. Each view thus covers just what was
// recorded since the previous clearing.
TQuizPageView ObserveQuizPage(TForm1& form, TRecordingCuePlayer& cues, TScriptedDialogs& dialogs) {
    TQuizPageView view;
    // isEnabled() is the effective state, so a control also drops out when a parent is disabled.
    // Names are added in this list's order, which an expected view must follow.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.LoadQuizBtn, form.SpinEdit1, form.RadioGroup1, form.StartBtn, form.Memo1,
             form.Memo2, form.CompareBtn, form.CorrectBtn, form.wrongbtn})
        if (control->isEnabled())
            view.Usable << control->objectName();
    // WA_ForceDisabled is set when a widget itself was disabled, not when it merely inherits that
    // from a parent, so this tells the two cases apart.
    for (QWidget* control :
         std::initializer_list<QWidget*>{form.Group1, form.CorrectBtn, form.wrongbtn})
        if (!control->testAttribute(Qt::WA_ForceDisabled))
            view.OwnOn << control->objectName();
    view.Counter = form.QuestionCounter->text();
    view.Instruction = form.Label4->text();
    view.Question = form.WordLbl->text();
    view.Answer = form.Memo1->toPlainText();
    view.Expected = form.Memo2->toPlainText();
    view.SpinText = form.SpinEdit1->text();
    view.QuizType = form.QuizType;
    view.Selection = form.RadioGroup1->ItemIndex();
    view.QuestionsLeft = form.QuestionsLeft;
    view.CorrectCount = form.CorrectCount;
    view.WrongCount = form.WrongCount;
    view.Points = static_cast<int>(form.Chart1->Series(0).Points().size());
    // No real count is negative, so -1 makes unequal series show up in the comparison.
    if (form.Chart1->Series(1).Points().size() != form.Chart1->Series(0).Points().size())
        view.Points = -1; // the two series always grow together
    view.LastPoints = LastPointsOf(*form.Chart1);

    // Only a mode exactly equal to SND_SYNC is labelled sync; any other value reads as async.
    for (const TRecordedCue& cue : cues.Cues)
        view.Cues << cue.Name + (cue.Mode == SND_SYNC ? " sync" : " async");
    cues.Cues.clear();
    view.Notices = dialogs.Notices;
    dialogs.Notices.clear();
    view.Errors = dialogs.Errors;
    dialogs.Errors.clear();
    // These two lists are dropped without being copied into the view, so a test that needs them
    // must read them before observing.
    dialogs.ErrorCaptions.clear();
    dialogs.DialogsShown.clear();

    // Slots are numbered from 1 to MaxEntries inclusive. Collecting into a set discards slot order
    // and repeated words.
    for (int slot = 1; slot <= MaxEntries; ++slot)
        if (!IsSlotEmpty(QuizTable, slot))
            view.TableWords.insert(GetEntry(QuizTable, slot).first);
    return view;
}

// Returns one line per mismatching field, and an empty list when the views agree. A field added to
// the view goes unchecked until it is compared here.
QStringList Differences(const TQuizPageView& expected, const TQuizPageView& actual) {
    QStringList lines;
    auto compare = [&lines](const char* field, const auto& want, const auto& got) {
        // The three-argument arg() substitutes in one pass, so a "%1" inside page text is left
        // alone. It takes strings, hence the conversions by the helpers below.
        if (want != got)
            lines << QString("%1: expected %2, got %3").arg(QString::fromLatin1(field), want, got);
    };
    auto number = [](int value) { return QString::number(value); };
    // Quotes make empty text and stray spaces visible in the message.
    auto quoted = [](const QString& text) { return "\"" + text + "\""; };

    compare("usable controls", Show(expected.Usable), Show(actual.Usable));
    compare("own flags on", Show(expected.OwnOn), Show(actual.OwnOn));
    compare("counter", quoted(expected.Counter), quoted(actual.Counter));
    compare("instruction", quoted(expected.Instruction), quoted(actual.Instruction));
    compare("question", quoted(expected.Question), quoted(actual.Question));
    compare("answer box", quoted(expected.Answer), quoted(actual.Answer));
    compare("expected answer box", quoted(expected.Expected), quoted(actual.Expected));
    compare("spin edit", quoted(expected.SpinText), quoted(actual.SpinText));
    compare("QuizType", number(expected.QuizType), number(actual.QuizType));
    compare("quiz type selected", number(expected.Selection), number(actual.Selection));
    compare("QuestionsLeft", number(expected.QuestionsLeft), number(actual.QuestionsLeft));
    compare("CorrectCount", number(expected.CorrectCount), number(actual.CorrectCount));
    compare("WrongCount", number(expected.WrongCount), number(actual.WrongCount));
    compare("points per series", number(expected.Points), number(actual.Points));
    compare("last points", quoted(expected.LastPoints), quoted(actual.LastPoints));
    compare("cues", Show(expected.Cues), Show(actual.Cues));
    compare("information boxes", Show(expected.Notices), Show(actual.Notices));
    compare("error boxes", Show(expected.Errors), Show(actual.Errors));
    // Compares the sets themselves, since their shortened text could hide a difference.
    if (expected.TableWords != actual.TableWords)
        lines << QString("words in the table: expected %1, got %2")
                     .arg(Show(expected.TableWords), Show(actual.TableWords));
    return lines;
}
