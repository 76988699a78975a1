# The libraries that the game stands on. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
# Only its header, which lies beside SDL's: the library is loaded with the sound device.
pkg_check_modules(SdlMixer REQUIRED SDL2_mixer)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc fontconfig)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
# Only its headers: the library is loaded by the first request.
pkg_check_modules(Curl REQUIRED libcurl>=7.87)
# Only the video module links it.
pkg_check_modules(Ffmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)

# Only the bridge to a Java host links it, and only its tests and a build for a host need it: playing does not.
# The compiler and the machine must come from one JDK, and FindJNI knows Debian's place for the default one where
# FindJava does not.
if(NOT JAVA_HOME AND EXISTS /usr/lib/jvm/default-java)
    set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
if(PETALWICK_ANDROID_HOST)
    find_package(JNI REQUIRED COMPONENTS JVM)
else()
    find_package(JNI COMPONENTS JVM)
endif()
