# Installs the build into a fresh prefix and checks that the desktop finds the program there:
# the desktop entry, the AppStream metainfo and the icons in their standard folders, each icon
# of its folder's size, and both files passing their validators.
# Usage: cmake -DBUILD_DIR=<build folder> -DPREFIX=<scratch folder> -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(share "${PREFIX}/share")
foreach(path bin/zunovo share/applications/zunovo.desktop share/metainfo/zunovo.metainfo.xml)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(SEND_ERROR "not installed: ${path}")
    endif()
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size 32 48 128 256)
    set(icon "${share}/icons/hicolor/${size}x${size}/apps/zunovo.png")
    if(NOT EXISTS "${icon}")
        message(SEND_ERROR "not installed: ${icon}")
        continue()
    endif()
    file(READ "${icon}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(SEND_ERROR "${icon} is ${width}x${height}")
    endif()
endforeach()

# Run a validator; its complaints are the failure's text.
function(validate)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE said
        ERROR_VARIABLE said)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "${ARGN} failed (${result}):\n${said}")
    endif()
endfunction()

validate(desktop-file-validate "${share}/applications/zunovo.desktop")
# The component is named after its desktop entry, zunovo.desktop, which is installed under
# that name: a reverse-domain name would part them, so that advice stays a note.
validate(appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info
    "${share}/metainfo/zunovo.metainfo.xml")
