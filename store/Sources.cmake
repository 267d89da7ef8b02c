# SPDX-License-Identifier: MIT
# The word store's sources, named once for its library and for the fuzzers
# (store/fuzz/), which compile them with instrumentation of their own. Reading
# a list runs through the first part alone.
set(LEXICRAM_STORE_READER_SOURCES LineReader.cpp WordListReader.cpp FileErrors.cpp FilePaths.cpp)
set(LEXICRAM_STORE_OTHER_SOURCES WordTable.cpp ReplacementFile.cpp TemporaryNames.cpp LeftoverFiles.cpp
    WordListWriter.cpp)
set(LEXICRAM_STORE_HEADERS
    WordTable.h WordListFile.h FileErrors.h FilePaths.h FileHandle.h LineReader.h
    ReplacementFile.h TemporaryNames.h LeftoverFiles.h)
foreach(list LEXICRAM_STORE_READER_SOURCES LEXICRAM_STORE_OTHER_SOURCES LEXICRAM_STORE_HEADERS)
    list(TRANSFORM ${list} PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
endforeach()
