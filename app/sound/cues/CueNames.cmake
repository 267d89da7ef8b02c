# SPDX-License-Identifier: MIT
# The sound cues: each one's name in the program (Cue::Start, ...) and its
# wave file's name in the cue folder, named by what it marks. The synthesiser
# writes exactly these files. From this list come LEXICRAM_CUE_NAMES, the files
# alone, for the build, the install and the checks of the installed tree and of
# the package, and LEXICRAM_CUE_CONSTANTS, the body of the program's header of
# the names (CueNames.h.in).
set(LEXICRAM_CUES
    Start       GD_Cosmos.wav
    Close       GD_DEATH.wav
    AddWord     Summon.wav
    DeleteWord  Storm.wav
    SelectEntry GD_EARTH.wav
    LoadList    Magic_Harp.wav
    Question    NewEvent.wav
    Compare     roll.wav
    EndOfQuiz   GD_life.wav)

function(lexicram_read_cues)
    set(names)
    set(constants)
    list(LENGTH LEXICRAM_CUES length)
    math(EXPR last "${length} - 1")
    foreach(position RANGE 0 ${last} 2)
        math(EXPR filePosition "${position} + 1")
        list(GET LEXICRAM_CUES ${position} cue)
        list(GET LEXICRAM_CUES ${filePosition} cueFile)
        list(APPEND names ${cueFile})
        string(APPEND constants "inline constexpr char ${cue}[] = \"${cueFile}\";\n")
    endforeach()
    set(LEXICRAM_CUE_NAMES ${names} PARENT_SCOPE)
    set(LEXICRAM_CUE_CONSTANTS "${constants}" PARENT_SCOPE)
endfunction()
lexicram_read_cues()
