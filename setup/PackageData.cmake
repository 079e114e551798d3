# Run by the package's install step: the data folders in /usr/share/orvanda, linked from
# the program folder, the links in /usr/bin, and the man page when one was generated.
# Expects prefix, bin, dictionaries, strings and man_page. file(INSTALL) adds DESTDIR
# itself; the links and the man page are written below root, which holds it.

include(${CMAKE_CURRENT_LIST_DIR}/MediumFiles.cmake)

set(root $ENV{DESTDIR}${prefix})
set(program_folder ${root}/lib/orvanda)

function(package_folder from name)
  if(NOT IS_DIRECTORY ${from})
    message(STATUS "Package: no ${name} in ${from}")
    return()
  endif()
  # What a user made there (additions, ".save" copies) is not part of the product.
  file(INSTALL ${from}/ DESTINATION ${prefix}/share/orvanda/${name}
       PATTERN "*-additions.ovd" EXCLUDE PATTERN "*.save" EXCLUDE)
  file(MAKE_DIRECTORY ${program_folder})
  file(CREATE_LINK ../../share/orvanda/${name} ${program_folder}/${name} SYMBOLIC)
endfunction()

package_folder(${dictionaries} dictionaries)
package_folder(${bin}/conjugators conjugators)

orvanda_help_entry(${bin} ${strings} help)
if(help AND IS_DIRECTORY ${bin}/${help})
  package_folder(${bin}/${help} ${help})
elseif(help)
  file(INSTALL ${bin}/${help} DESTINATION ${prefix}/share/orvanda)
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
  message(STATUS "Package: no man page at ${man_page} (build the target orvanda_man_page)")
endif()
