# zenth_windows_app(TARGET MANIFEST file RC file): the Windows program's manifest and entry point.
# MSVC's linker writes a manifest of its own and merges the .manifest sources into it; the resource
# script would add a second one (a duplicate-resource error). MinGW has no such step and takes the
# manifest through the resource script.
function(zenth_windows_app target)
  cmake_parse_arguments(ARG "" "MANIFEST;RC" "" ${ARGN})
  if(MSVC)
    target_sources(${target} PRIVATE ${ARG_MANIFEST})
  else()
    target_sources(${target} PRIVATE ${ARG_RC})
  endif()
  # The entry point is ours (GUI_APP_MAIN); Qt's own is linked unless this (lower-case) property
  # is set, the name Qt 6.1 and later read.
  set_target_properties(${target} PROPERTIES qt_no_entrypoint TRUE)
endfunction()
