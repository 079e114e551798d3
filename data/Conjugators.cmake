# Conjugation data files beside the programs: build/bin/conjugators/*.ovt.
# Built from installed sources (DATA_PACKAGES in scripts/common.sh) by the target
# "conjugators", which the run command builds after "dictionaries". It is not part of ALL:
# the tests never need it. Each language's source is read into the neutral paradigm file
# (build/data/conjugators/NAME.tsv); orvanda-conjgen turns that into NAME.ovt and writes
# its report beside the paradigms (NAME-report.txt). docs/CONJUGATION.md tells the rest.

set(ORVANDA_CONJUGATOR_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/conjugators)
set(ORVANDA_VERBISTE_DIR /usr/share/verbiste-0.1 CACHE PATH "Where verbiste's data files are installed")
set(ORVANDA_CONJUGATOR_WORK_DIR ${CMAKE_CURRENT_BINARY_DIR}/conjugators)

# orvanda_conjugator(NAME LANGUAGE L PARADIGMS TSV [DEPENDS files...])
# TSV, written by the language's own extractor, to NAME.ovt and NAME-report.txt.
function(orvanda_conjugator name)
  cmake_parse_arguments(C "" "LANGUAGE;PARADIGMS" "DEPENDS" ${ARGN})
  set(out ${ORVANDA_CONJUGATOR_DIR}/${name}.ovt)
  set(report ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}-report.txt)
  add_custom_command(
    OUTPUT ${out} ${report}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANDA_CONJUGATOR_DIR}
    COMMAND orvanda-conjgen generate --lang ${C_LANGUAGE} ${C_PARADIGMS} ${out} ${report}
    DEPENDS orvanda-conjgen ${C_PARADIGMS} ${C_DEPENDS}
    COMMENT "Generating ${name}.ovt"
    VERBATIM)
  # Which verbs a word is a form of, from every form the conjugator makes of the file.
  set(forms ${ORVANDA_CONJUGATOR_DIR}/${name}.ovf)
  add_custom_command(
    OUTPUT ${forms}
    COMMAND orvanda-forms ${C_LANGUAGE} ${out} ${forms}
    DEPENDS orvanda-forms ${out}
    COMMENT "Indexing the forms of ${name}.ovt"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY ORVANDA_CONJUGATOR_OUTPUTS ${out} ${forms})
endfunction()

# orvanda_verbiste_conjugator(NAME LANGUAGE CODE): a language of verbiste (verbs-CODE.xml
# and conjugation-CODE.xml).
function(orvanda_verbiste_conjugator name language code)
  set(verbs ${ORVANDA_VERBISTE_DIR}/verbs-${code}.xml)
  set(templates ${ORVANDA_VERBISTE_DIR}/conjugation-${code}.xml)
  if(NOT EXISTS ${verbs} OR NOT EXISTS ${templates})
    set_property(GLOBAL APPEND PROPERTY ORVANDA_MISSING_CONJUGATORS ${name})
    return()
  endif()
  set(tsv ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}.tsv)
  add_custom_command(
    OUTPUT ${tsv}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANDA_CONJUGATOR_WORK_DIR}
    COMMAND orvanda-conjgen verbiste --lang ${language} ${verbs} ${templates} ${tsv}
    DEPENDS orvanda-conjgen ${verbs} ${templates}
    COMMENT "Reading the verbiste source of ${name}"
    VERBATIM)
  orvanda_conjugator(${name} LANGUAGE ${language} PARADIGMS ${tsv})
endfunction()

# --- One line per language ---------------------------------------------------------------
orvanda_verbiste_conjugator(french fr fr)
include(${PROJECT_SOURCE_DIR}/tools/conjugation/es/SpanishSource.cmake)
orvanda_spanish_conjugator(spanish)
include(${PROJECT_SOURCE_DIR}/tools/conjugation/de/GermanSource.cmake)
orvanda_german_conjugator(german)
include(${PROJECT_SOURCE_DIR}/tools/conjugation/en/EnglishSource.cmake)
orvanda_english_conjugator(english)

# Italian: verbiste with our corrections of its plain errors.
if(EXISTS ${ORVANDA_VERBISTE_DIR}/verbs-it.xml AND EXISTS ${ORVANDA_VERBISTE_DIR}/conjugation-it.xml)
  set(italian_fixes ${PROJECT_SOURCE_DIR}/tools/conjugation/it/SourceCorrections.tsv)
  add_custom_command(
    OUTPUT ${ORVANDA_CONJUGATOR_WORK_DIR}/italian.tsv
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANDA_CONJUGATOR_WORK_DIR}
    COMMAND orvanda-italian-source ${ORVANDA_VERBISTE_DIR}/verbs-it.xml
            ${ORVANDA_VERBISTE_DIR}/conjugation-it.xml ${italian_fixes}
            ${ORVANDA_CONJUGATOR_WORK_DIR}/italian.tsv
    DEPENDS orvanda-italian-source ${ORVANDA_VERBISTE_DIR}/verbs-it.xml
            ${ORVANDA_VERBISTE_DIR}/conjugation-it.xml ${italian_fixes}
    COMMENT "Reading the verbiste source of italian"
    VERBATIM)
  orvanda_conjugator(italian LANGUAGE 5 PARADIGMS ${ORVANDA_CONJUGATOR_WORK_DIR}/italian.tsv)
else()
  set_property(GLOBAL APPEND PROPERTY ORVANDA_MISSING_CONJUGATORS italian)
endif()
include(${PROJECT_SOURCE_DIR}/tools/conjugation/pt/PortugueseSource.cmake)
orvanda_portuguese_conjugator(portuguese)

# -------------------------------------------------------------------------------------------
get_property(conjugator_outputs GLOBAL PROPERTY ORVANDA_CONJUGATOR_OUTPUTS)
get_property(missing_conjugators GLOBAL PROPERTY ORVANDA_MISSING_CONJUGATORS)
if(missing_conjugators)
  list(JOIN missing_conjugators ", " missing_list)
  message(STATUS "Conjugation sources not installed, left out of the target 'conjugators': "
                 "${missing_list} (scripts/run.sh installs them)")
endif()
add_custom_target(conjugators DEPENDS ${conjugator_outputs})
