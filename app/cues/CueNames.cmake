# The sound cues' file names (the same as app/CueNames.h), for the build, the
# install and the checks of the installed tree and of the package.
set(LEXICRAM_CUE_NAMES GD_Cosmos.wav GD_DEATH.wav Summon.wav Storm.wav GD_EARTH.wav
                       Magic_Harp.wav NewEvent.wav roll.wav GD_life.wav)
