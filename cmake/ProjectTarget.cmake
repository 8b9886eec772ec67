# Helpers for the project's own targets: warnings as errors, sources gathered
# from the target's folders.

function(vestrik_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# vestrik_include_rules(NAME DIRS dir... [EXCLUDE dir...] [DEPS target...])
# Records which folders a target is made of and which targets it links, for the include
# check (scripts/check-includes.py): a file may include only headers of its own target and
# of the targets that target links, directly or through others.
function(vestrik_include_rules name)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(dirs)
    foreach(dir IN LISTS ARG_DIRS)
        list(APPEND dirs "${here}/${dir}")
    endforeach()
    set(excludes)
    foreach(dir IN LISTS ARG_EXCLUDE)
        list(APPEND excludes "${here}/${dir}")
    endforeach()
    list(JOIN dirs "," dirs)
    list(JOIN excludes "," excludes)
    list(JOIN ARG_DEPS "," deps)
    set_property(GLOBAL APPEND PROPERTY VESTRIK_INCLUDE_RULES "${name}|${dirs}|${excludes}|${deps}")
endfunction()

# vestrik_write_include_rules(): writes the recorded rules to include-rules.txt in the build.
function(vestrik_write_include_rules)
    get_property(rules GLOBAL PROPERTY VESTRIK_INCLUDE_RULES)
    list(JOIN rules "\n" text)
    file(WRITE ${PROJECT_BINARY_DIR}/include-rules.txt "${text}\n")
endfunction()

# vestrik_library(NAME DIRS dir... [EXCLUDE dir...] [DEPS target...])
# A static library made of every .cpp below the given folders, except those
# below the excluded ones (which are libraries of their own).
function(vestrik_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
    vestrik_include_rules(${name} ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        # "." stands for the folder itself.
        cmake_path(ABSOLUTE_PATH dir NORMALIZE)
        string(REGEX REPLACE "/$" "" dir "${dir}")
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(dir IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        vestrik_warnings(${name})
    else()
        # Headers only, so far.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# vestrik_test(NAME DIRS dir... DEPS target...)
# One GoogleTest executable made of every .cpp below the given test folders.
function(vestrik_test name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    vestrik_include_rules(${name} ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        # "." stands for the folder itself.
        cmake_path(ABSOLUTE_PATH dir NORMALIZE)
        string(REGEX REPLACE "/$" "" dir "${dir}")
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    vestrik_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endfunction()
