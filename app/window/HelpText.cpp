// SPDX-License-Identifier: MIT
#include "app/window/HelpText.h"

// Returns the help text as a list built anew at each call, one entry to a line. The entries hold
// no line feeds, so a caller that wants one string has to join them. Line breaks are set by hand,
// leading spaces open a paragraph, and the empty entry is a blank line. Every entry needs its
// comma: without it the compiler joins two neighbouring strings into one line. The wording repeats
// facts about the program, such as 300 words to a list and an even number of lines to a file, and
// must change with them.
QStringList HelpTextLines() {
    // clang-format off
    return {
        "W E L C O M E",
        "-------------------------------------------",
        "      To use this program all you need to do is create a list of words that you will ",
        "use to quiz yourself or others. To create a list of words of up to 300, use the ",
        "Enter Page. There you will be able to enter the word and the definition and ",
        "hit the add word button. You can't edit the word after you add it, but if you ",
        "do make a mistake, there is a delete word button, just don't forget to pick",
        "the word that you would like to delete from the list. ",
        "       To quiz yourself or others on a particular list, switch over to the other ",
        "page : QUIZ PAGE and hit the load list button. Then select a precreated",
        "list or any text file with an even number of lines. The list will automatically",
        "be loaded into memory for your use. Then, select the quiz type and the ",
        "number of questions you would like the quiz to have. You can quiz either ",
        "the words, or the definitions. Then hit start quiz button. You must follow ",
        "directions and enter either the word that corresponds to the definition given",
        "or the definition of a given word, depending on the type of quiz. Then hit ",
        "compare to check your anwer against the original. Hit the next button and ",
        "the process continues. Have fun.",
        "",
        "Originally created to help memorize SAT words.",
        "-------------------------------------------------------------------------------------------",
        "Comments and suggestions are welcome: pass them on to the author of this",
        "program through the place where you found your copy of it.",
    };
    // clang-format on
}
