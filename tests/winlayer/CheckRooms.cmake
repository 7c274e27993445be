# Keeps the window layer's rooms apart, read from the includes of the source tree under ROOT:
#  - the core (winlayer/core/) includes nothing of the public face (the headers in winlayer/) and no backend;
#  - the graphics (winlayer/graphics/) stand below the core: they include nothing of the core, the public face
#    or a backend;
#  - the backends (winlayer/headless/, winlayer/x11/) include nothing of the public face;
#  - the public face includes no backend, but for winlayer/X11ApplicationEntry.cpp, which picks the X11 backend
#    for the program;
#  - the program (all but winlayer/, tests/ and bench/) includes only the public face: nothing in a folder of
#    winlayer/;
#  - nothing but the tests (tests/, where the headless driver is too) and the benchmarks (bench/) includes the
#    headless backend.
# Usage: cmake -DROOT=<source tree> -P CheckRooms.cmake. Fails naming every include that breaks a rule.
if(NOT ROOT)
  message(FATAL_ERROR "CheckRooms.cmake: ROOT names no source tree")
endif()

# Build trees and hidden folders hold no sources of the program.
file(GLOB tops RELATIVE "${ROOT}" "${ROOT}/*")
set(files "")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY "${ROOT}/${top}" OR top MATCHES "^(build|\\.)")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.cpp")
  list(APPEND files ${found})
endforeach()

set(broken 0)
function(report file included why)
  message(SEND_ERROR "${file} includes ${included}: ${why}")
  math(EXPR count "${broken} + 1")
  set(broken ${count} PARENT_SCOPE)
endfunction()

foreach(file IN LISTS files)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    set(face OFF)
    set(backend OFF)
    if(included MATCHES "^winlayer/[^/]+\\.h$")
      set(face ON)
    endif()
    if(included MATCHES "^winlayer/(headless|x11)/")
      set(backend ON)
    endif()
    if(file MATCHES "^winlayer/core/")
      if(face)
        report(${file} ${included} "the core knows nothing of the public face")
      elseif(backend)
        report(${file} ${included} "the core knows no backend")
      endif()
    elseif(file MATCHES "^winlayer/graphics/")
      if(included MATCHES "^winlayer/" AND NOT included MATCHES "^winlayer/graphics/")
        report(${file} ${included} "the graphics know nothing of the core, the public face or a backend")
      endif()
    elseif(file MATCHES "^winlayer/(headless|x11)/" AND face)
      report(${file} ${included} "a backend knows nothing of the public face")
    elseif(file MATCHES "^winlayer/[^/]+$" AND backend)
      # X11ApplicationEntry.cpp is main() for programs shown on X11: it installs the X11 backend before WinMain
      # runs, so that a program, which links it, names no backend itself.
      if(NOT (file STREQUAL "winlayer/X11ApplicationEntry.cpp" AND included MATCHES "^winlayer/x11/"))
        report(${file} ${included} "a public class knows no backend")
      endif()
    elseif(NOT file MATCHES "^(winlayer|tests|bench)/" AND included MATCHES "^winlayer/[^/]+/"
           AND NOT included MATCHES "^winlayer/headless/")
      # The headless backend has a rule of its own, below.
      report(${file} ${included} "the program knows only the public face")
    endif()
    if(included MATCHES "^winlayer/headless/" AND NOT file MATCHES "^(tests|bench|winlayer/headless)/")
      report(${file} ${included} "only tests, benchmarks and the headless driver use the headless backend")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) cross the window layer's rooms")
endif()
message(STATUS "The window layer's rooms hold: ${checked} files checked")
