# Lays out the distribution medium: the installer and readme.txt beside a folder "Orvanda"
# holding the programs, the dictionaries, the conjugators, the help and the install script,
# which is written from what the folder really holds.
#
# cmake -DBIN=build/bin -DMEDIUM=build/medium -DDICTIONARIES=dir -DSTRINGS=strings.txt
#       -DREADME=readme.txt [-DSTRIP=strip] -P MakeMedium.cmake

foreach(var BIN MEDIUM DICTIONARIES STRINGS README)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakeMedium.cmake needs -D${var}=...")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/MediumFiles.cmake)

set(product ${MEDIUM}/Orvanda)
file(REMOVE_RECURSE ${MEDIUM})
file(MAKE_DIRECTORY ${product})

# Programs: copied and stripped (the build keeps its debugging information).
function(copy_program name destination)
  if(NOT EXISTS ${BIN}/${name})
    message(FATAL_ERROR "${BIN}/${name} is missing: build it first")
  endif()
  file(COPY ${BIN}/${name} DESTINATION ${destination})
  if(STRIP)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${destination}/${name}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Could not strip ${destination}/${name}")
    endif()
  endif()
endfunction()

copy_program(orvanda-install ${MEDIUM})
foreach(program orvanda-standard orvanda-uninstall orvanda)
  copy_program(${program} ${product})
endforeach()
configure_file(${README} ${MEDIUM}/readme.txt COPYONLY)

# Data folders: whatever they hold now, without what a user made there (additions, the
# ".save" copies of an update). Large files are linked rather than copied when they can be.
function(copy_data from to)
  orvanda_product_files(${from} files)
  foreach(file ${files})
    get_filename_component(dir ${to}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${from}/${file} ${to}/${file} COPY_ON_ERROR)
  endforeach()
endfunction()

if(IS_DIRECTORY ${DICTIONARIES})
  copy_data(${DICTIONARIES} ${product}/dictionaries)
endif()
if(IS_DIRECTORY ${BIN}/conjugators)
  copy_data(${BIN}/conjugators ${product}/conjugators)
endif()

orvanda_help_entry(${BIN} ${STRINGS} help)
if(help AND IS_DIRECTORY ${BIN}/${help})
  copy_data(${BIN}/${help} ${product}/${help})
elseif(help)
  file(COPY ${BIN}/${help} DESTINATION ${product})
endif()

# The script: the programs and the script itself, then every folder (a parent before its
# children) and every file. The uninstaller removes them in the reverse order.
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${product} ${product}/*)
list(SORT entries)
set(folders "")
set(files "")
foreach(entry ${entries})
  if(IS_DIRECTORY ${product}/${entry})
    string(APPEND folders "/${entry}\n")
  elseif(NOT entry MATCHES "^orvanda(-standard|-uninstall)?$")
    string(APPEND files "${entry}\n")
  endif()
endforeach()
string(TIMESTAMP today "%Y-%m-%d" UTC)
file(WRITE ${product}/install.txt
  "# Orvanda: what the installer copies and the uninstaller removes.\n"
  "# Written with the medium on ${today}; a folder line starts with \"/\".\n"
  "\n"
  "orvanda-standard\n"
  "orvanda\n"
  "orvanda-uninstall\n"
  "install.txt\n"
  "\n"
  "${folders}"
  "\n"
  "${files}")

list(LENGTH entries count)
message(STATUS "Medium ready in ${MEDIUM}: ${count} files and folders listed in Orvanda/install.txt")
