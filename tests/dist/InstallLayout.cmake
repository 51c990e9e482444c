# Installs the build into a fresh folder and checks every installed file: the command-line
# program and its manual page, and with GUI set the window tool, its manual page, desktop
# entry, metainfo and the icon at every size and as SVG. Then runs the installed
# command-line program (under EMULATOR, where the build has one).
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${DEST}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(sizes 16 24 32 48 64 128 256)
set(programs vibroconv-cli)
set(expected bin/vibroconv-cli share/man/man1/vibroconv-cli.1.gz
    share/bash-completion/completions/vibroconv-cli)
if(GUI)
    list(APPEND programs vibroconv)
    list(APPEND expected
        bin/vibroconv
        share/applications/org.example.vibroconv.desktop
        share/metainfo/org.example.vibroconv.metainfo.xml
        share/icons/hicolor/scalable/apps/vibroconv.svg
        share/man/man1/vibroconv.1.gz)
    foreach(size ${sizes})
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/vibroconv.png)
    endforeach()
else()
    set(sizes)
endif()

# Exactly these files: nothing missing, nothing unexpected.
file(GLOB_RECURSE installed RELATIVE ${DEST} ${DEST}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${installed})
    set(extra ${installed})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "installed files differ; missing: '${missing}', unexpected: '${extra}'")
endif()

foreach(program ${programs})
    execute_process(COMMAND test -x ${DEST}/bin/${program} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "bin/${program} is not executable")
    endif()
endforeach()

# Each PNG is a square image of its size with an alpha channel (colour type 6, RGBA):
# the width and height are big-endian words at bytes 16 and 20, the colour type at 25.
foreach(size ${sizes})
    set(png ${DEST}/share/icons/hicolor/${size}x${size}/apps/vibroconv.png)
    file(READ ${png} header LIMIT 26 HEX)
    string(SUBSTRING ${header} 32 8 width)
    string(SUBSTRING ${header} 40 8 height)
    string(SUBSTRING ${header} 50 2 colourType)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size OR NOT colourType STREQUAL "06")
        message(FATAL_ERROR
            "${size}x${size} icon is ${width}x${height}, colour type ${colourType} (not RGBA)")
    endif()
endforeach()

# The manual pages are gzip streams (magic 1f 8b) stored without a name or a time stamp
# (flags byte 0, time 0), so that builds are reproducible.
foreach(page ${programs})
    file(READ ${DEST}/share/man/man1/${page}.1.gz header LIMIT 8 HEX)
    if(NOT header STREQUAL "1f8b080000000000")
        message(FATAL_ERROR "${page}.1.gz is not compressed with gzip -n: ${header}")
    endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${DEST}/bin/vibroconv-cli 20 OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT out STREQUAL "0.000000499999999502977\n")
    message(FATAL_ERROR "the installed vibroconv-cli answers '${out}' (${result})")
endif()
file(REMOVE_RECURSE ${DEST})
