# How libraries and programs are declared. Sources are globbed: adding a file edits no list.

# Compiles `target` with the precompiled header. `optimised` targets are too hot to run unoptimised
# even in tests.
function(ostrel_use_precompiled_header target optimised)
  if(optimised AND OSTREL_OPTIMISED_PCH)
    set(header ${OSTREL_OPTIMISED_PCH})
    target_compile_options(${target} PRIVATE -O1)
    add_dependencies(${target} precompiled_optimised)
  else()
    set(header ${OSTREL_PCH})
    add_dependencies(${target} precompiled)
  endif()
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${header}")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${header})
endfunction()

# ostrel_library(name FOLDERS ... [EXCEPT regex] USES ... [OPTIMISED])
function(ostrel_library name)
  cmake_parse_arguments(arg "OPTIMISED" "EXCEPT" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT sources)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  ostrel_use_precompiled_header(${name} ${arg_OPTIMISED})
endfunction()

# ostrel_program(name MAIN file WHOLE libraries...)
function(ostrel_program name)
  cmake_parse_arguments(arg "" "MAIN" "WHOLE" ${ARGN})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${arg_MAIN})
    return()
  endif()
  add_executable(${name} ${arg_MAIN})
  target_link_libraries(${name} PRIVATE ${arg_WHOLE})
  # As an option, because CMake may repeat a library in its list, and whole twice is an error.
  foreach(library ${arg_WHOLE})
    target_link_options(${name} PRIVATE
                        "-Wl,--whole-archive,$<TARGET_FILE:${library}>,--no-whole-archive")
  endforeach()
  ostrel_use_precompiled_header(${name} FALSE)
endfunction()

# ostrel_embed_text(target file symbol): compiles the text of `file` into `target`, where it is
# `extern const std::string_view symbol` of the namespace ostrel. A change to the file configures
# again, and the output is rewritten only when it differs.
function(ostrel_embed_text target file symbol)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(FIND "${text}" ")embedded\"" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${file} holds the end of the literal that would embed it")
  endif()
  set(output ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
  file(CONFIGURE OUTPUT ${output} @ONLY CONTENT "#include <string_view>
namespace ostrel {
extern const std::string_view ${symbol};
const std::string_view ${symbol} = R\"embedded(${text})embedded\";
}  // namespace ostrel
")
  target_sources(${target} PRIVATE ${output})
endfunction()
