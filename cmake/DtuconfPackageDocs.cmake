# dtuconf_write_package_docs(dir): writes dir/copyright and dir/changelog.gz at configure time.
# copyright: Debian's machine-readable format (copyright-format 1.0) with the text of LICENSE.
# changelog.gz: packaging/changelog with the maintainer filled in, compressed as Debian wants it (gzip -9
# without a name or a time stamp, so the same text always makes the same bytes).
function(dtuconf_write_package_docs dir)
    set(license ${PROJECT_SOURCE_DIR}/LICENSE)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license})
    file(STRINGS ${license} lines)
    # The licence's own title and copyright line are the header's Copyright and License fields.
    list(FILTER lines EXCLUDE REGEX "^(MIT License|Copyright .*)$")
    set(text "")
    set(started FALSE)
    foreach(line IN LISTS lines)
        if(line STREQUAL "")
            if(started)
                string(APPEND text " .\n")
            endif()
        else()
            set(started TRUE)
            string(APPEND text " ${line}\n")
        endif()
    endforeach()
    file(READ ${license} whole)
    string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" ignored "${whole}")
    set(holder ${CMAKE_MATCH_1})
    file(WRITE ${dir}/copyright
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        "Upstream-Name: dtuconf\n"
        "Upstream-Contact: ${DTUCONF_PACKAGE_MAINTAINER}\n"
        "\n"
        "Files: *\n"
        "Copyright: ${holder}\n"
        "License: Expat\n"
        "\n"
        "License: Expat\n"
        "${text}")

    configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${dir}/changelog @ONLY)
    find_program(GZIP gzip REQUIRED)
    execute_process(COMMAND ${GZIP} -9 -n -c ${dir}/changelog OUTPUT_FILE ${dir}/changelog.gz
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip of the changelog failed (${result})")
    endif()
endfunction()
