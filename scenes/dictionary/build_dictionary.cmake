# Writes OUT_DIR/thbrk.tri: libthai's dictionary BASE with the words of WORDS added
# (one a line, # starts a comment), by TRIETOOL (libdatrie's trietool). Run as
# cmake -DTRIETOOL=… -DBASE=… -DWORDS=… -DOUT_DIR=… -P build_dictionary.cmake.
# trietool reports a word it cannot add (a letter outside the dictionary's alphabet)
# and ends with success all the same (so do its lookups), so the words are checked in
# the dictionary's own listing afterwards.
set(stage ${OUT_DIR}/stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(STRINGS ${WORDS} lines ENCODING UTF-8)
set(words)
foreach(line IN LISTS lines)
    string(STRIP "${line}" word)
    if(word STREQUAL "" OR word MATCHES "^#")
        continue()
    endif()
    list(APPEND words ${word})
endforeach()
list(JOIN words "\n" text)
file(WRITE ${stage}/words.txt "${text}\n")
file(COPY_FILE ${BASE} ${stage}/thbrk.tri)
execute_process(COMMAND ${TRIETOOL} -p ${stage} thbrk add-list -e UTF-8 ${stage}/words.txt
    RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "trietool add-list failed: ${result}")
endif()
# Its listing is in the locale's character set.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${TRIETOOL} -p ${stage} thbrk list
    OUTPUT_VARIABLE listed RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "trietool list failed: ${result}")
endif()
foreach(word IN LISTS words)
    string(FIND "\n${listed}" "\n${word}\t" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "trietool did not add '${word}' of ${WORDS}")
    endif()
endforeach()
file(RENAME ${stage}/thbrk.tri ${OUT_DIR}/thbrk.tri)
file(REMOVE_RECURSE ${stage})
