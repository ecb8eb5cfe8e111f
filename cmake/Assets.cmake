# The programs find the authored files in `assets` and the baked ones in `data`, both beside themselves.

file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(GLOB_RECURSE bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(bake ${bake_sources})
target_compile_options(bake PRIVATE -O2)
target_include_directories(bake PRIVATE tools src)
target_link_libraries(bake PRIVATE PkgConfig::Art fmt::fmt)

# The tool itself works out what has changed.
add_custom_target(assets ALL COMMAND bake ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/data)

# The fonts come from the system's packages and travel with the game.
foreach(font IN ITEMS NotoSansArabicUI-Bold.ttf Quicksand-Bold.ttf)
    find_file(font_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/noto truetype/quicksand noto TTF)
    configure_file(${font_${font}} ${PROJECT_BINARY_DIR}/data/fonts/${font} COPYONLY)
endforeach()
