# SPDX-License-Identifier: MIT
# Compresses a file as Debian compresses its documents: the most, with no
# name and no time in the header, so that one text gives one set of bytes.
#   cmake -DINPUT=<file> -DOUTPUT=<file.gz> -P Gzip.cmake
# or include()d with INPUT and OUTPUT set.
execute_process(COMMAND gzip -9nc ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip -9n of ${INPUT} failed: ${result}")
endif()
