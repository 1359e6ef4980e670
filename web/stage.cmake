# Gathers the page's file system: every data file of the package, and in place of the
# programs small files of their names (the page runs PATRUN, PATTERN2 and PCXSHOW inside
# itself by name, and PATRUN's renames need PATTERN2.DLL to be there). TVTUTOR is the page
# itself and TEKSLAD, a terminal program, has no place in it.
#   cmake -DPACKAGE=build/package -DOUT=dir -P stage.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB files RELATIVE ${PACKAGE} ${PACKAGE}/*)
set(programs TVTUTOR TEKSLAD PATRUN PCXSHOW PATTERN2.DLL PATTERN2.EXE)
foreach(f ${files})
  if(IS_DIRECTORY ${PACKAGE}/${f} OR f IN_LIST programs)
    continue()
  endif()
  # Left by runs in the package directory, not part of the package.
  if(f MATCHES "^PRTSC[0-9][0-9][0-9]\\.PNG$" OR f STREQUAL "PRINTER.PRN")
    continue()
  endif()
  file(COPY ${PACKAGE}/${f} DESTINATION ${OUT})
endforeach()
foreach(p PATRUN PCXSHOW PATTERN2.DLL)
  file(WRITE ${OUT}/${p} "${p}: runs inside the page\n")
endforeach()
