# What the medium and the package take from the build, shared by MakeMedium.cmake and
# PackageData.cmake.

# The files below a data folder, relative to it, without what a user made there (additions,
# the ".save" copies of a format update).
function(orvanda_product_files folder result)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  # Also what the writers leave beside a module: locks, update markers, temporary files.
  list(FILTER files EXCLUDE REGEX "(-additions\\.ovd|\\.save|\\.lock|\\.updating|\\.damaged|\\.tmp-......)$")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# The help beside the programs in bin: the file or folder that string 10056 names, or that
# name without ".chm"; empty when the build has none.
function(orvanda_help_entry bin strings result)
  file(STRINGS ${strings} line REGEX "^10056 *=")
  string(REGEX REPLACE "^10056 *= *" "" name "${line}")
  string(REGEX REPLACE "\\.chm$" "" folder "${name}")
  foreach(candidate ${name} ${folder})
    if(candidate AND EXISTS ${bin}/${candidate})
      set(${result} ${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()
