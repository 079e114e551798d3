# Run by the package's install step: the data folders in /usr/share/orvanda, linked from
# the program folder, the links in /usr/bin, and the man page when one was generated.
# Expects root, bin, dictionaries, strings and man_page.

include(${CMAKE_CURRENT_LIST_DIR}/MediumFiles.cmake)

set(program_folder ${root}/lib/orvanda)
set(data_folder ${root}/share/orvanda)

function(package_folder from name)
  if(NOT IS_DIRECTORY ${from})
    message(STATUS "Package: no ${name} in ${from}")
    return()
  endif()
  orvanda_product_files(${from} files)
  foreach(file ${files})
    get_filename_component(dir ${data_folder}/${name}/${file} DIRECTORY)
    file(INSTALL ${from}/${file} DESTINATION ${dir})
  endforeach()
  file(MAKE_DIRECTORY ${program_folder})
  file(CREATE_LINK ../../share/orvanda/${name} ${program_folder}/${name} SYMBOLIC)
endfunction()

package_folder(${dictionaries} dictionaries)
package_folder(${bin}/conjugators conjugators)

orvanda_help_entry(${bin} ${strings} help)
if(help AND IS_DIRECTORY ${bin}/${help})
  package_folder(${bin}/${help} ${help})
elseif(help)
  file(INSTALL ${bin}/${help} DESTINATION ${data_folder})
  file(CREATE_LINK ../../share/orvanda/${help} ${program_folder}/${help} SYMBOLIC)
endif()

file(MAKE_DIRECTORY ${root}/bin)
foreach(program orvanda-standard orvanda)
  file(CREATE_LINK ../lib/orvanda/${program} ${root}/bin/${program} SYMBOLIC)
endforeach()

# The man page of the command line comes from the target that generates ${man_page}.
if(EXISTS ${man_page})
  file(MAKE_DIRECTORY ${root}/share/man/man1)
  execute_process(COMMAND gzip -9n -c ${man_page} OUTPUT_FILE ${root}/share/man/man1/orvanda.1.gz
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not compress ${man_page}")
  endif()
else()
  message(STATUS "Package: no man page at ${man_page} (nothing generates it yet)")
endif()
