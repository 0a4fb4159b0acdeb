# Builds for Windows or for another standard library cannot link Debian's
# compiled toml++ (a libstdc++ build for Linux), and a cross compiler must not
# see the rest of /usr/include, whose system headers are Linux's. The two
# header-only libraries are taken from there alone, through a folder of links.
set(ROBOTCONFIG_HEADERS_FROM /usr/include CACHE PATH "Where nlohmann/ and toml++/ are found for a header-only build")
set(robotconfig_header_stage ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${robotconfig_header_stage})
foreach(dir nlohmann toml++)
  if(NOT EXISTS ${ROBOTCONFIG_HEADERS_FROM}/${dir})
    message(FATAL_ERROR "${ROBOTCONFIG_HEADERS_FROM}/${dir} is missing: install nlohmann-json3-dev and libtomlplusplus-dev (make deps)")
  endif()
  file(CREATE_LINK ${ROBOTCONFIG_HEADERS_FROM}/${dir} ${robotconfig_header_stage}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${robotconfig_header_stage})
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED GLOBAL)
set_target_properties(tomlplusplus::tomlplusplus PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${robotconfig_header_stage}
  INTERFACE_COMPILE_DEFINITIONS TOML_HEADER_ONLY=1)
set(nlohmann_json_FOUND TRUE)
set(tomlplusplus_FOUND TRUE)
