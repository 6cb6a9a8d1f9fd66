# The libraries that each layer wraps. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)

# Makes `name` a target that brings the given pkg-config modules.
function(ostrel_system_libraries name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

ostrel_system_libraries(engine_libraries
  fmt sdl2 glesv2 freetype2 harfbuzz icu-uc icu-i18n libavcodec libavformat libavutil libswscale
  libswresample libcurl libsecret-1 dbus-1 pugixml zlib libpng16)
find_package(simdjson REQUIRED)
target_link_libraries(engine_libraries INTERFACE simdjson::simdjson)

ostrel_system_libraries(service_libraries libcrypto sqlite3)

ostrel_system_libraries(server_libraries cpp-httplib)
# The header must see the options that the packaged library was built with.
target_compile_options(server_libraries INTERFACE ${server_libraries_CFLAGS_OTHER})

ostrel_system_libraries(content_libraries librsvg-2.0 cairo)
