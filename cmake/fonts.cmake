# The fonts come from Debian packages. The build copies them into its own content folder, where
# they are found as fonts/NAME.
set(FONT_FILES
    truetype/quicksand/Quicksand-Bold.ttf
    truetype/noto/NotoSans-Bold.ttf
    truetype/noto/NotoSansArabic-Bold.ttf
    truetype/noto/NotoSansDevanagari-Bold.ttf
    truetype/noto/NotoSansHebrew-Bold.ttf
    truetype/noto/NotoSansThai-Bold.ttf
)

set(copies "")
foreach(font ${FONT_FILES})
    cmake_path(GET font FILENAME name)
    set(copy ${CMAKE_BINARY_DIR}/content/fonts/${name})
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/${font} ${copy}
        DEPENDS /usr/share/fonts/${font})
    list(APPEND copies ${copy})
endforeach()
add_custom_target(fonts DEPENDS ${copies})
