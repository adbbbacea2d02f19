# The Debian packages the build links; `./dev deps` installs them.
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json url regex program_options)
find_package(OpenSSL 3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
# Drawing: GL ES 3 through EGL on the system's Mesa.
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET egl glesv2)
# Text: FreeType rasterises, HarfBuzz shapes.
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
# The desktop window and its input.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
if(VMR_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VMR_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
