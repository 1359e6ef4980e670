# The package directory build/package holds the five programs under their DOS names and
# every data file under its upper-case DOS name. Programs and generated files add
# themselves with the two functions below; `package` is built with ALL.

set_property(GLOBAL PROPERTY TVT_PACKAGE_DEPS "")
set_property(GLOBAL PROPERTY TVT_PACKAGE_PROGRAMS "")

# tvt_package_program(<target> <NAME>): copy the program to build/package/NAME.
function(tvt_package_program target name)
  set_property(GLOBAL APPEND PROPERTY TVT_PACKAGE_PROGRAMS ${name})
  # The C++ runtime linked in: a program then starts without resolving libstdc++'s symbols
  # (most of a short headless run's start-up). SDL stays a run-time load of the backend.
  if(NOT TVT_FUZZ)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${TVT_PACKAGE_DIR}/${name}
    VERBATIM)
endfunction()

# tvt_package_file(<path-of-generated-file> ...): the files are outputs of custom commands
# that already write into build/package; this makes `package` depend on them.
function(tvt_package_file)
  set_property(GLOBAL APPEND PROPERTY TVT_PACKAGE_DEPS ${ARGN})
endfunction()

function(tvt_finish_package)
  get_property(deps GLOBAL PROPERTY TVT_PACKAGE_DEPS)
  add_custom_target(package_data ALL DEPENDS ${deps})
endfunction()
