# One place for the compiler policy every target of the project links.
add_library(varmok_options INTERFACE)
target_compile_features(varmok_options INTERFACE cxx_std_20)
target_compile_options(varmok_options INTERFACE -Wall -Wextra)
if(VARMOK_WERROR)
  target_compile_options(varmok_options INTERFACE -Werror)
endif()
if(VARMOK_SANITIZE OR VARMOK_FUZZ)
  # A finding stops the program, so a test or a fuzz run cannot pass over it.
  target_compile_options(varmok_options INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(varmok_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(varmok_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
if(VARMOK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VARMOK_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(varmok_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_compile_definitions(varmok_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_UP_TO=0x060000)

# The program's version, from the project's: --version, the About window and the package.
configure_file(${PROJECT_SOURCE_DIR}/cmake/varmok_version.h.in
               ${PROJECT_BINARY_DIR}/generated/varmok_version.h @ONLY)
target_include_directories(varmok_options INTERFACE ${PROJECT_BINARY_DIR}/generated)
