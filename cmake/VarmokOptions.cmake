# One place for the compiler policy every target of the project links.
add_library(varmok_options INTERFACE)
target_compile_features(varmok_options INTERFACE cxx_std_20)
target_compile_options(varmok_options INTERFACE -Wall -Wextra)
if(VARMOK_WERROR)
  target_compile_options(varmok_options INTERFACE -Werror)
endif()
if(VARMOK_SANITIZE)
  target_compile_options(varmok_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(varmok_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(varmok_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_UP_TO=0x060000)
