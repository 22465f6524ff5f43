# The image libraries the page files, the page reader and the test-page makers share: OpenCV's
# modules (found by hand: Debian's OpenCV CMake package drags in every module's dependencies),
# and libjpeg, libpng and libtiff for the page decoders.
find_path(VARMOK_OPENCV_INCLUDE opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc imgcodecs calib3d)
  find_library(VARMOK_OPENCV_${module} opencv_${module} REQUIRED)
endforeach()
add_library(varmok_opencv INTERFACE)
target_include_directories(varmok_opencv SYSTEM INTERFACE ${VARMOK_OPENCV_INCLUDE})
target_link_libraries(varmok_opencv INTERFACE ${VARMOK_OPENCV_core} ${VARMOK_OPENCV_imgproc}
                                              ${VARMOK_OPENCV_imgcodecs} ${VARMOK_OPENCV_calib3d})

find_package(PkgConfig REQUIRED)
pkg_check_modules(VARMOK_IMAGE_LIBS REQUIRED IMPORTED_TARGET libjpeg libpng libtiff-4)
find_package(ZXing REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Pdf)
