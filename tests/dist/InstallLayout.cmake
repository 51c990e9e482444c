# Installs the build into a fresh folder and checks that every installed file is there.
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${DEST}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/vibroconv bin/vibroconv-cli share/applications/vibroconv.desktop
             share/icons/hicolor/16x16/apps/vibroconv.png
             share/icons/hicolor/32x32/apps/vibroconv.png)
    if(NOT EXISTS ${DEST}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
execute_process(COMMAND ${DEST}/bin/vibroconv-cli 20 OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT out STREQUAL "0.000000499999999502977\n")
    message(FATAL_ERROR "the installed vibroconv-cli answers '${out}' (${result})")
endif()
file(REMOVE_RECURSE ${DEST})
