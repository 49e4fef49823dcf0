# cmake -DPROGRAM=<program> -DOUTPUT=<page.1> -P WriteManualPage.cmake
# Writes the program's manual page as the program itself declares it (English), and beside it the page
# compressed as Debian ships manual pages: gzip -9 without a name or a time stamp, so that the same page
# makes the same bytes.
cmake_minimum_required(VERSION 3.25)
# In a sanitizer build, what the program leaves to the end of the process is no fault of the page.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND ${PROGRAM} --lang=en --manual-page
    OUTPUT_FILE ${OUTPUT}.new
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT}.new)
    message(FATAL_ERROR "${PROGRAM} --manual-page failed (${result}): ${errors}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${OUTPUT} OUTPUT_FILE ${OUTPUT}.gz RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip of ${OUTPUT} failed (${result})")
endif()
