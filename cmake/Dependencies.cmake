# Libraries from Debian's packages (the Makefile's deps step installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Pictures and screenshots are written with libpng directly, for its fast setting.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# The sound library's own backend on Linux: the mixer quiets its error reports when there is no sound card.
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# The content generators only: SVG stamps are drawn with librsvg, sounds resampled with libswresample.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(SWRESAMPLE REQUIRED IMPORTED_TARGET libswresample)
if(SEEKPIX_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(SEEKPIX_BENCH)
  find_package(benchmark REQUIRED)
endif()
