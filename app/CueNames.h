#pragma once
// The program's sound cues, each a wave file of this name in the cue folder,
// named by what they mark. The synthesiser writes exactly these; the build's
// list of the files is LEXICRAM_CUE_NAMES (app/cues/CueNames.cmake).
// Plain C++, so that the synthesiser needs no Qt.

namespace Cue {

inline constexpr char Start[] = "GD_Cosmos.wav";
inline constexpr char Close[] = "GD_DEATH.wav";
inline constexpr char AddWord[] = "Summon.wav";
inline constexpr char DeleteWord[] = "Storm.wav";
inline constexpr char SelectEntry[] = "GD_EARTH.wav";
inline constexpr char LoadList[] = "Magic_Harp.wav";
inline constexpr char Question[] = "NewEvent.wav";
inline constexpr char Compare[] = "roll.wav";
inline constexpr char EndOfQuiz[] = "GD_life.wav";

} // namespace Cue
