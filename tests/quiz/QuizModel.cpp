// SPDX-License-Identifier: MIT
#include "tests/quiz/QuizModel.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Steps a hand-written model of the Quiz page through a user's actions and keeps what the page
// should show after each one. An action starts with BeginStep, which drops the cues and boxes of
// the step before, then changes the state, the words left and the view, and ends with UpdateFlags,
// which derives the usable controls, the own flags and the table's words from them. Start and
// Verdict both go through PresentQuestion, which checks the entry the window drew against the
// words left and takes it out of the table, or through FinishQuiz at the end.
constexpr int MinQuestions = 1;
constexpr int MaxQuestions = 1000;

const QString DefineInstruction = "Define this word as accurately as possible:";
const QString TypeInstruction = "Type in the word that is being defined:";

// The number the spin edit's text holds: a sign and digits within 32 bits.
std::optional<int> NumberIn(const QString& text) {
    // A point or a lone sign fails the match, so "2.5", "-" and an empty text hold no number,
    // while "+3" is 3.
    static const QRegularExpression wholeNumber("^[+-]?[0-9]+$");
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    const bool negative = text.startsWith('-');
    QString digits = text.startsWith('+') || negative ? text.mid(1) : text;
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    // Ten digits cover the 32-bit range and cannot overflow the long long below. "99999999999" has
    // eleven and is no number at all, rather than a large one to be clamped.
    if (digits.size() > 10)
        return std::nullopt;
    const long long value = (negative ? -1 : 1) * digits.toLongLong();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// Does not clamp: "5000" gives 5000 and "0" gives 0; only a text without a number reads as 1.
int ValueOf(const QString& text) {
    return NumberIn(text).value_or(MinQuestions);
}

// "5000" becomes "1000" and "0" becomes "1". A text that holds no number, or one already in range,
// comes back exactly as typed.
QString Clamped(const QString& text) {
    const std::optional<int> number = NumberIn(text);
    if (number && (*number < MinQuestions || *number > MaxQuestions))
        return QString::number(std::clamp(*number, MinQuestions, MaxQuestions));
    return text;
}

bool Typeable(QChar c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || QString(c) == QLocale().decimalPoint();
}

// Latin-1 turns each byte into one character, so the lengths stay equal.
QString Text(const std::string& bytes) {
    return QString::fromLatin1(bytes);
}

} // namespace

const char* StateName(TQuizState state) {
    switch (state) {
    case TQuizState::Idle:
        return "Idle";
    case TQuizState::Ready:
        return "Ready";
    case TQuizState::Asking:
        return "Asking";
    case TQuizState::Revealed:
        return "Revealed";
    case TQuizState::Finished:
        return "Finished";
    }
    return "?";
}

TQuizModel::TQuizModel() {
    view_.Counter = "Questions Left:";
    view_.Instruction = DefineInstruction;
    view_.Question = "THE WORD/ DEFINITION GOES HERE!!!!!!!!!!!!!!";
    view_.Answer = "This is where you type your answer!";
    view_.Expected = "This is where the actual answer appears after you click compare.";
    view_.SpinText = "1";
    UpdateFlags();
}

// The steps that pass false are those inside the spin edit and the click on an unusable control;
// they leave an out-of-range number as it stands.
void TQuizModel::BeginStep(bool clicksElsewhere) {
    view_.Cues.clear();
    view_.Notices.clear();
    view_.Errors.clear();
    presented_ = false;
    // Leaving the spin edit brings its number within range.
    if (clicksElsewhere && spinFocused_) {
        view_.SpinText = Clamped(view_.SpinText);
        spinFocused_ = false;
    }
}

void TQuizModel::UpdateFlags() {
    // What the user can use in each state.
    view_.Usable = QStringList{"LoadQuizBtn"};
    if (state_ == TQuizState::Ready)
        view_.Usable << "SpinEdit1"
                     << "RadioGroup1"
                     << "StartBtn";
    if (state_ == TQuizState::Asking || state_ == TQuizState::Revealed)
        view_.Usable << "Memo1"
                     << "Memo2"
                     << "CompareBtn";
    if (state_ == TQuizState::Revealed)
        view_.Usable << "CorrectBtn"
                     << "wrongbtn";

    // An own flag is independent of the group around it: after a quiz ends the group is off while
    // CORRECT and WRONG keep theirs on, although neither can be used.
    view_.OwnOn.clear();
    if (groupOn_)
        view_.OwnOn << "Group1";
    if (verdictsOn_)
        view_.OwnOn << "CorrectBtn"
                    << "wrongbtn";

    view_.TableWords.clear();
    for (const auto& entry : table_)
        view_.TableWords.insert(entry.first);
}

void TQuizModel::LoadList(const TFixtureList& list) {
    BeginStep(true);
    if (!list.Error.isEmpty()) {
        // A failed load changes nothing but shows the error.
        view_.Errors << list.Error;
        UpdateFlags();
        return;
    }
    // The whole list replaces the words left, so words already asked can be asked again. The
    // counts, the question and the verdicts' own flags stay as they were.
    table_ = list.Entries;
    asked_.clear(); // a quiz in progress ends without a word
    view_.Cues << "Magic_Harp.wav async";
    groupOn_ = false;
    state_ = TQuizState::Ready;
    UpdateFlags();
}

void TQuizModel::CancelLoad() {
    BeginStep(true);
    UpdateFlags();
}

// Type 0 asks for the definition of a word, type 1 for the word. The instruction changes at once,
// without waiting for Start.
void TQuizModel::SelectQuizType(int index) {
    BeginStep(true);
    if (index != view_.Selection) {
        view_.Selection = index;
        view_.QuizType = index;
        view_.Instruction = index == 0 ? DefineInstruction : TypeInstruction;
    }
    UpdateFlags();
}

void TQuizModel::TypeQuestionCount(const QString& typed) {
    BeginStep(false);
    spinFocused_ = true;
    // The whole text is selected first; refused characters leave it so.
    QString kept;
    for (QChar c : typed)
        if (Typeable(c))
            kept += c;
    // "1a2" leaves "12", but "abc" leaves the old text, since nothing typed ever replaced the
    // selection. Typing nothing clears the text.
    if (typed.isEmpty() || !kept.isEmpty())
        view_.SpinText = kept;
    UpdateFlags();
}

void TQuizModel::StepQuestionCount(bool up) {
    BeginStep(false);
    const int value = ValueOf(view_.SpinText);
    // The limit is tested on the unclamped value: Down from "5000" gives 4999, clamped to "1000",
    // while Up leaves "5000" alone. A lone "-" reads as 1, so Up gives "2".
    if (up && value < MaxQuestions)
        view_.SpinText = QString::number(std::clamp(value + 1, MinQuestions, MaxQuestions));
    if (!up && value > MinQuestions)
        view_.SpinText = QString::number(std::clamp(value - 1, MinQuestions, MaxQuestions));
    UpdateFlags();
}

QString TQuizModel::Start(const std::string& shownWord, const std::string& shownDefinition) {
    BeginStep(true);
    view_.SpinText = Clamped(view_.SpinText);
    // The counts go back to zero before the check for words, so a Start on an empty list clears
    // them too. That Start leaves the state Ready.
    view_.CorrectCount = 0;
    view_.WrongCount = 0;
    const int wordCount = static_cast<int>(table_.size());
    if (wordCount == 0) {
        view_.Notices << "The word list holds no words.";
        UpdateFlags();
        return {};
    }
    groupOn_ = true;
    asked_.clear();
    // With "1000" in the spin edit and 300 words this is 300. Each question takes one from both
    // the counter and the table, so the words last as long as the questions.
    view_.QuestionsLeft = std::min(ValueOf(view_.SpinText), wordCount);
    const QString refusal = PresentQuestion(shownWord, shownDefinition);
    UpdateFlags();
    return refusal;
}

QString TQuizModel::PresentQuestion(const std::string& shownWord,
                                    const std::string& shownDefinition) {
    if (table_.empty()) {
        FinishQuiz();
        return {};
    }
    // Must come before the search: an asked entry is gone from the table and would otherwise be
    // reported as unknown. It also means that the words within a list have to differ.
    if (asked_.count(shownWord))
        return "the entry \"" + Text(shownWord) + "\" was asked twice in one quiz";
    const auto entry = std::find_if(table_.begin(), table_.end(),
                                    [&](const auto& left) { return left.first == shownWord; });
    if (entry == table_.end())
        return "the entry \"" + Text(shownWord) + "\" is not among the words left";
    if (entry->second != shownDefinition)
        return "the entry \"" + Text(shownWord) + "\" came with the definition \"" +
               Text(shownDefinition) + "\"";

    // Copied first, because the erase below invalidates the iterator.
    currentWord_ = entry->first;
    currentDefinition_ = entry->second;
    asked_.insert(currentWord_);
    table_.erase(entry);

    view_.Question = Text(view_.QuizType == 0 ? currentWord_ : currentDefinition_);
    view_.Cues << "NewEvent.wav sync";
    verdictsOn_ = false;
    view_.Answer.clear();
    view_.Expected.clear();
    // Lowered as the question appears, so it counts those still to come: a quiz of three shows 2
    // at its first question and 0 at its last.
    --view_.QuestionsLeft;
    view_.Counter = "Questions left: " + QString::number(view_.QuestionsLeft);
    state_ = TQuizState::Asking;
    presented_ = true;
    return {};
}

// Pressing it again shows the same text and sounds the cue once more, but counts nothing.
void TQuizModel::Compare() {
    BeginStep(true);
    view_.Expected = Text(view_.QuizType == 0 ? currentDefinition_ : currentWord_);
    verdictsOn_ = true;
    view_.Cues << "roll.wav sync";
    state_ = TQuizState::Revealed;
    UpdateFlags();
}

QString TQuizModel::Verdict(bool correct, const std::string& shownWord,
                            const std::string& shownDefinition) {
    BeginStep(true);
    ++(correct ? view_.CorrectCount : view_.WrongCount);
    QString refusal;
    // Zero means the question just judged was the last; the shown word and definition are then
    // ignored.
    if (view_.QuestionsLeft != 0)
        refusal = PresentQuestion(shownWord, shownDefinition);
    else
        FinishQuiz();
    UpdateFlags();
    return refusal;
}

// Leaves the question, the answers and the counts on the page. Two right and one wrong give "2/1"
// as the chart's last points.
void TQuizModel::FinishQuiz() {
    view_.Notices << "You have finished your quiz!";
    groupOn_ = false;
    ++view_.Points;
    view_.LastPoints = QString("%1/%2").arg(view_.CorrectCount).arg(view_.WrongCount);
    view_.Cues << "GD_life.wav sync";
    asked_.clear();
    state_ = TQuizState::Finished;
}

void TQuizModel::TypeAnswer(const QString& typed) {
    BeginStep(true);
    view_.Answer += typed;
    UpdateFlags();
}

void TQuizModel::ClickUnusable() {
    BeginStep(false);
    UpdateFlags();
}
