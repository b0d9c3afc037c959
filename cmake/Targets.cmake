# A component is a folder: these functions turn one into a target.

function(lumo_list_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One of the host's DLLs, from host/<name>/. The remaining arguments are the libraries it stands on.
function(lumo_add_host_library name)
  string(TOLOWER ${name} folder)
  string(TOUPPER ${name} macro)
  lumo_list_sources(sources ${folder})
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL ${macro}_BUILD)
  target_link_libraries(${name} PUBLIC sdk PRIVATE host_headers ${ARGN})
endfunction()

# One feature of the plug-in, from src/<name>/. It sees the core and the SDK, and no other feature.
function(lumo_add_feature name)
  lumo_list_sources(sources ${name})
  add_library(vip_${name} STATIC ${sources})
  target_include_directories(vip_${name} PUBLIC ${name})
  target_link_libraries(vip_${name} PUBLIC vip_core PRIVATE ${ARGN})
  set(LUMO_FEATURES ${LUMO_FEATURES} vip_${name} PARENT_SCOPE)
endfunction()

# <name>_tests.exe, from tests/<folder>/. scripts/test runs every program that is named so.
function(lumo_add_tests folder)
  cmake_path(GET folder FILENAME name)
  lumo_list_sources(sources ${folder})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_support ${ARGN})
  # Tests are slow to optimise and gain nothing from it.
  target_compile_options(${name}_tests PRIVATE -O0)
endfunction()

# Keeps a copy of a folder of data files below the programs, where they look for it.
function(lumo_copy_folder target from to)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${from}/*)
  set(destination ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${to})
  add_custom_command(OUTPUT ${target}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${destination}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${from} ${destination}
    COMMAND ${CMAKE_COMMAND} -E touch ${target}.stamp
    DEPENDS ${files}
    COMMENT "Copying ${to}/")
  add_custom_target(${target} ALL DEPENDS ${target}.stamp)
endfunction()
