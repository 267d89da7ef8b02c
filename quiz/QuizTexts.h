// SPDX-License-Identifier: MIT
#pragma once
// The texts the quiz shows on its page and in its boxes, and the size its
// question is shown in.

// Label4, by quiz type.
inline constexpr const char* DefineWordInstruction = "Define this word as accurately as possible:";
inline constexpr const char* TypeWordInstruction = "Type in the word that is being defined:";

// WordLbl's font height in pixels; a question too long for it is shown
// smaller.
constexpr int QuestionPixelSize = 16;

// QuestionCounter: the first at Start, the second after each question.
inline constexpr const char* StartCounterPrefix = "Questions Left: ";
inline constexpr const char* QuestionCounterPrefix = "Questions left: ";

// What a screen reader says of the question and answer boxes before a
// question is shown; while one is, the answer box says which question of how
// many it is, the instruction and the question.
inline constexpr const char* AnswerBoxDescription = "Type your answer here, then press Compare!";
inline constexpr const char* ExpectedAnswerBoxDescription = "Shown when you press Compare!";
// Said before the instruction in the answer box's description: the question
// on show and the quiz's number of questions.
inline constexpr const char* QuestionOfQuestions = "Question %1 of %2: ";
// What the verdict buttons do.
inline constexpr const char* GradeAsRightDescription = "Grade your answer as right";
inline constexpr const char* GradeAsWrongDescription = "Grade your answer as wrong";

inline constexpr const char* QuizFinishedNotice = "You have finished your quiz!";
inline constexpr const char* NoWordsNotice = "The word list holds no words.";
